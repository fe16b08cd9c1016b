/*
 * Watches the practice that runs in the lobby: its goals, the coins they bring and the figures on
 * the field. Coins gather in UserManager::_readyCoin, count in the balance on screen at once, and
 * reach the server later through AddCurrency. Some tests wait for real goals, while others set the
 * sum by hand to bring about an overlap or a failure.
 */
#include "foundation/tables/data_manager.h"
#include "lobby_fixture.h"
#include "match/player/character_animation.h"
#include "screens/lobby/lobby_player.h"

namespace brimbo {
namespace {

using Practice = LobbyFixture;

// The limit for waits on what the practice does by itself, where no button can hurry it.
constexpr float PATIENCE = 600;

bool RunUntilShown(std::string_view object) {
    return RunUntil([&] { return World::Find(object); }, PATIENCE);
}

TEST_F(Practice, GoalsShowInTheBalanceAtOnceAndAreBankedInTens) {
    Enter({.wallet = {100, 0}, .profile = [] { UserManager::UpStaffLevel(STAFF_ATTRIBUTE::LOBBY_BONUS); }});
    ASSERT_TRUE(RunUntil([] { return UserManager::_readyCoin == 18; }, PATIENCE));
    // The label needs a frame to take up the new sum, 100 + 18 = 118.
    RunFrames(1);
    EXPECT_EQ(User::Read("TopBar/Coins"), "118");
    EXPECT_EQ(CallsOf("AddCurrency"), 0);

    // The next goal adds 2 and starts the banking: 18 + 2 = 20 coins go to the server, which
    // raises 100 to 120 and empties the waiting sum.
    ASSERT_TRUE(RunUntil([] { return UserManager::_readyCoin != 18; }, PATIENCE));
    Settle();
    EXPECT_EQ(BankedCoins(), 120);
    EXPECT_EQ(UserManager::_readyCoin, 0);
    EXPECT_EQ(User::Read("TopBar/Coins"), "120");
}

TEST_F(Practice, CoinsEarnedDuringABankingWaitForTheNextAndNoneIsPaidTwice) {
    Enter();
    UserManager::_readyCoin = 10;
    MainScene::AddLobbyCoin(nullptr);
    // These 3 coins come while the first 10 are still on their way. The right total is 13; sending
    // the whole sum again would make it 10 + 13 = 23.
    UserManager::_readyCoin += 3;
    MainScene::AddLobbyCoin(nullptr);
    bool proceeded = false;
    MainScene::AfterBanking([&] { proceeded = true; });
    Settle();
    EXPECT_TRUE(proceeded);
    EXPECT_EQ(BankedCoins(), 13);
    EXPECT_EQ(UserManager::_readyCoin, 0);
    EXPECT_FALSE(PopupManager::IsLoading());
}

TEST_F(Practice, AButtonWhoseBankingFailsKeepsTheCoinsAndThePracticeGoesOn) {
    Enter();
    UserManager::_readyCoin = 4;
    game.server.FailCall("AddCurrency");
    Press("HUD/Play");
    EXPECT_TRUE(Says("network_error"));
    Confirm();
    EXPECT_FALSE(User::Find("LeagueUI"));
    EXPECT_TRUE(Lobby().IsPractising());

    // The second press banks the 4 coins that were kept, and only then opens the window.
    Press("HUD/Play");
    EXPECT_TRUE(User::Find("LeagueUI"));
    EXPECT_EQ(BankedCoins(), 4);
}

TEST_F(Practice, ACoinStillInTheAirIsDroppedWhenAScreenOpens) {
    Enter();
    ASSERT_TRUE(RunUntilShown("LobbyCoinEffect"));
    Press("HUD/Celebrations");
    EXPECT_FALSE(World::Find("LobbyCoinEffect"));
    RunSeconds(10);
    // The sum covers both places where the dropped coin could turn up, waiting or banked.
    EXPECT_EQ(UserManager::_readyCoin + BankedCoins(), 0);
}

TEST_F(Practice, TheFiguresFollowTheProfileAndTheSubstitutesStopAtTheLastZone) {
    Enter({.skins = {{"maid", 1, 0}}});
    EXPECT_EQ(World::FindAll<CharacterAnimation>().size(), 3);

    Press("HUD/Staff");
    // Having an entry is enough to own a skin, even with 0 cards, so the player now owns them all.
    for (const std::string& skin : DataManager::GetSkinIDs()) UserManager::SetUserSkinCount(skin, 0);
    UserManager::MySkinID("nova");
    Press("TopBar/Back");
    EXPECT_EQ(Lobby()._playerObj->Object().Name(), "nova");
    // Two figures are there in any case, and the substitutes stop at five however many skins are
    // owned.
    EXPECT_EQ(World::FindAll<CharacterAnimation>().size(), 2 + 5);
}

TEST_F(Practice, EveryLineHasItsTextAndABubbleGoesWithItsSpeaker) {
    Enter();
    for (int line = 0; line < 10; ++line) {
        for (const std::string& key : {fmt::format("pass_talk_{}", line), fmt::format("shoot_talk_{}", line)}) {
            // A key that comes back unchanged has no text.
            EXPECT_NE(StringManager::GetString(key), key);
        }
    }
    SceneObject& speaker = SceneObject::Create("Speaker");
    ASSERT_TRUE(Lobby().CreatePlayerTalk(speaker, "pass_talk_0", 1, 1));
    RunFrames(5);
    EXPECT_TRUE(World::Find("PlayerTalkUI"));
    speaker.Destroy();
    RunFrames(2);
    EXPECT_FALSE(World::Find("PlayerTalkUI"));
}

}  // namespace
}  // namespace brimbo
