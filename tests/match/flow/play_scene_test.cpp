/*
 * Runs the match scene as a whole, from its opening through kick-off, help, ping overlay and item
 * drops to the ways of leaving it. Tests that just need a running match take a StagedMatch, while
 * those about entering use a MatchVenue, some of them connecting, making a room and loading the
 * scene step by step. The waits are part of what is tested, since many checks sit just before and
 * just after a moment in the match.
 */
#include "match/flow/play_scene.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/popups/popup_manager.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/pitch/markers.h"
#include "matchmaking/network_manager.h"
#include "online/rooms/room_client.h"
#include "scenario/frames.h"
#include "scenario/online_sandbox.h"
#include "scenario/user.h"
#include "support/lossy_link.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

// Defines an empty scene under that name first, so that the change of scene has something to load,
// then waits for it with a limit of 1.
bool ArrivesAt(const std::string& scene) {
    Template::Define("Scene/" + scene, "{}");
    return RunUntil([&] { return Scenes::Current() == scene; }, 1);
}

TEST(PlayScene, OpenedBeforeStartUpItTurnsBackWithoutRunning) {
    const Sandbox game;
    Scenes::Load("PlayScene");
    EXPECT_TRUE(ArrivesAt("LogoScene"));
}

TEST(PlayScene, LinesUpTwoAgainstTwoAndStartsTheClockWithTheWhistle) {
    MatchVenue venue;
    venue.Enter({.skin = "maid", .partnerSkin = "nova", .level = 5, .opponents = MATCH_LEVEL::HIGH});
    const Player& human = *ObjectManager::GetPlayer();
    const Player& partner = *ObjectManager::GetPlayer(&human);
    const Player& rival = *ObjectManager::GetMainPlayer(TEAM_TYPE::AWAY);
    const Player& secondRival = *ObjectManager::GetPlayer(&rival);

    // Joining the two skins checks in one go that each went to the right player and not the other
    // way round.
    EXPECT_EQ(human.SkinID() + partner.SkinID(), "maidnova");
    EXPECT_EQ(human.Level() + partner.Level(), 10);
    EXPECT_EQ(partner.Nickname(), human.Nickname());
    EXPECT_NE(rival.SkinID(), secondRival.SkinID());
    EXPECT_THAT(rival.Level(), testing::AllOf(testing::Ge(7), testing::Le(11)));
    EXPECT_EQ(human.PlayRegion(), ObjectManager::GetMoveRegion(REGION_HEIGHT::BOT_MID, REGION_WIDTH::HOME_GOAL));
    EXPECT_EQ(secondRival.PlayRegion(), ObjectManager::GetMoveRegion(REGION_HEIGHT::TOP_MID, REGION_WIDTH::AWAY_GOAL));
    // The negated position points from the rival to the origin, so this asks it to face the centre
    // within one degree.
    EXPECT_LT(Angle(rival.Object().Forward(), -rival.Position()), 1);
    EXPECT_THAT(ObjectManager::GetAICelebration(), testing::Each(testing::AllOf(testing::Ge(2), testing::Le(7))));

    // The computer players are there already, and asking for them again must leave the count at
    // four.
    ObjectManager::CreateAI();
    EXPECT_EQ(ObjectManager::GetPlayerList().size(), 4U);
    // The clock still reads 0 after 2.5 seconds and about 1 after 4, which puts the whistle near
    // the third second.
    RunSeconds(2.5f);
    EXPECT_EQ(PlayManager::PlayTimer(), 0);
    RunSeconds(1.5f);
    EXPECT_NEAR(PlayManager::PlayTimer(), 1, 0.1f);
}

TEST(PlayScene, GreetsANewcomerWithHelpUntilTheFirstWhistle) {
    MatchVenue venue;
    PlayScene::Connections().openHelp = [] { return PopupManager::Open("Prefab/UI/OkUI"); };
    venue.Connect({});
    // With five matches played the user still counts as a newcomer.
    UserManager::_totalPlayCount = 5;
    NetworkManager::CreateAIRoom();
    RunUntil(RoomClient::InRoom);
    Scenes::Load("PlayScene");
    RunSeconds(2);
    EXPECT_EQ(PopupManager::GetCount(), 1);
    RunSeconds(2);
    EXPECT_EQ(PopupManager::GetCount(), 0);

    venue.Enter();
    EXPECT_EQ(PlayScene::GetHelpUI(), nullptr) << "the venue's player is a veteran";
}

TEST(PlayScene, ThePingShowsTheOverlayOnlyAbove300) {
    MatchVenue venue;
    for (const int ping : {300, 302}) {
        // Half the ping goes into the delay, in seconds: 300 gives 0.15 and 302 gives 0.151. The
        // connector has to be in place before Connect, which is what uses it.
        RoomClient::Connector([&] { return MakeLossyLink(venue.Rooms().Connect(), {.delay = ping / 2000.0f}); });
        venue.Connect({});
        NetworkManager::CreateAIRoom();
        RunUntil(RoomClient::InRoom);
        Scenes::Load("PlayScene");
        RunSeconds(4);
        EXPECT_EQ(PopupManager::IsLoading(), ping > 300);
    }
}

TEST(PlayScene, DropsBoxesUntilFourItemsLieOnThePitch) {
    const StagedMatch match;
    // A long match, so that the final whistle does not cut off the drops awaited below.
    PlayManager::DefaultGameTime(1000);
    // Stops 0.1 seconds short of the first drop, allowing for what the clock has already run.
    RunSeconds(PlayScene::DROP_TIME - PlayManager::PlayTimer() - 0.1f);
    EXPECT_EQ(World::Find("randombox"), nullptr);
    RunSeconds(0.2f);
    EXPECT_NE(World::Find("randombox"), nullptr);
    // Eight more intervals would bring more than four boxes, so the count shows that the limit
    // holds.
    RunSeconds(PlayScene::DROP_TIME * 8);
    EXPECT_EQ(std::ssize(ObjectManager::GetItemList()), PlayScene::ITEM_MAX);
}

TEST(PlayScene, TheBackKeyAsksBeforeLeavingInAnOrderlyWay) {
    const StagedMatch match;
    User::PressBack();
    User::Click("OkCancelUI/Cancel");
    EXPECT_TRUE(RoomClient::IsConnected());
    User::PressBack();
    // Defined after the cancelled attempt, just before the answer that does load it.
    Template::Define("Scene/MainScene", "{}");
    User::Click("OkCancelUI/Ok");
    EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "MainScene"; }, 1));
    // True after an orderly exit; the test of a lost connection expects false from the same call.
    EXPECT_TRUE(UserManager::Close());
}

TEST(PlayScene, ALostConnectionLeadsToTheLobbyWhichWillReportIt) {
    const StagedMatch match;
    RoomClient::Disconnect();
    EXPECT_TRUE(ArrivesAt("MainScene"));
    EXPECT_FALSE(UserManager::Close());
}

TEST(PlayScene, TheBackKeyCannotLeaveTheResultWhileItsSaveAwaitsARetry) {
    StagedMatch match;
    match.ScoreAndRestart(TEAM_TYPE::HOME);
    PlayManager::GameOver();
    ASSERT_TRUE(RunUntil(PlayScene::IsResultShown, 2));
    // Lets the save of the result come back first, since its retry popup is what the back key
    // meets.
    AwaitAnswers();
    User::PressBack();
    RunFrames(5);
    EXPECT_EQ(Scenes::Current(), "PlayScene");
    // The retry popup is still the one popup: the key has neither closed it nor opened the
    // question about leaving.
    EXPECT_EQ(PopupManager::GetCount(), 1);
}

}  // namespace
}  // namespace brimbo
