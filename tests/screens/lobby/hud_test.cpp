/*
 * Plays the lobby's buttons through a running game and a test server, and checks the window that
 * opens, the coins that are paid and what the server or the device has kept. The LobbyHud cases
 * begin with Enter, which creates the player and sets the name that later account lookups use. The
 * other cases build their own game or sandbox, because they need two runs on one folder, special
 * settings or no lobby. Grants are made to fail on purpose, so that a reward is followed from the
 * click through the repeat to the balance.
 */
#include "base/file.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "foundation/files/local_files.h"
#include "foundation/option_manager.h"
#include "lobby_fixture.h"
#include "scenario/child_process.h"
#include "screens/lobby/help_ui.h"
#include "screens/lobby/main_ui.h"
#include "services/server_manager.h"
#include "support/browser.h"

namespace brimbo {
namespace {

using LobbyHud = LobbyFixture;

// Writes the day's video count in the form that the lobby reads from ads.dat. Ticks are cut down
// to whole seconds, which still tells 23:59 on one day from midnight on the next.
std::string AdsFile(DateTime last, int count) {
    return fmt::format(R"(<ads time="{}" count="{}" />)", last.Ticks() / TICKS_PER_SECOND, count);
}

TEST_F(LobbyHud, EveryButtonOpensItsWindowAndBackLeadsToThePractice) {
    Enter();
    const struct {
        const char* button;
        const char* window;
        bool takesTheScreen;
    } cases[] = {
        {"HUD/Play", "LeagueUI", true},         {"HUD/Skins", "SkinUI", true},
        {"HUD/Staff", "UpgradeUI", true},       {"HUD/Celebrations", "CelebrationUI", true},
        {"HUD/Shop", "ShopUI", true},           {"TopBar/Coins", "ShopUI", true},
        {"TopBar/Gems", "ShopUI", true},        {"HUD/Mail", "PostBoxUI", false},
        {"HUD/Help", "HelpUI", false},          {"HUD/Ladder", "AdInfoUI", false},
        {"HUD/Share", "SnsUI", false},          {"TopBar/Options", "OptionUI", false},
        {"TopBar/Rank", "LeagueInfoUI", false}, {"TopBar/Nickname", "NicknameSettingUI_edit", false},
    };
    // Each round must end with the practice running again, since the next button is pressed from
    // there. That is why the last check is an ASSERT, while the others let the round go on.
    for (const auto& [button, window, takesTheScreen] : cases) {
        SCOPED_TRACE(button);
        Press(button);
        EXPECT_TRUE(User::Find(window));
        // A window that takes the screen brings the Home button and stops the practice. A small
        // one does neither, so both checks hang on the same flag.
        EXPECT_EQ(User::CanClick("TopBar/Home"), takesTheScreen);
        EXPECT_EQ(Lobby().IsPractising(), !takesTheScreen);
        User::PressBack();
        Settle();
        EXPECT_FALSE(User::Find(window));
        ASSERT_TRUE(Lobby().IsPractising());
    }

    EXPECT_FALSE(User::Find("HUD/Talk")) << "its link is not set";
    // With no window left to close, Back asks whether to leave the game.
    User::PressBack();
    User::Click("ExitUI/Ok");
    EXPECT_TRUE(World::IsQuitting());
}

TEST_F(LobbyHud, TheBadgesFollowTheMailAndTheFreeGems) {
    Enter();
    EXPECT_FALSE(User::Find("HUD/Mail/Badge"));
    game.server.Desk().SendMail(server::PlayerCode{me}, {.coins = 5}, "Hello");
    ComeBack();
    EXPECT_TRUE(User::Find("HUD/Mail/Badge"));

    EXPECT_TRUE(User::Find("HUD/FreeGem"));
    // The flag is set directly, with no event to tell the lobby. The badge has 1.1 seconds to
    // notice it, so a slower refresh would fail here.
    UserManager::_shopFreeGem = true;
    RunSeconds(1.1f);
    EXPECT_FALSE(User::Find("HUD/FreeGem"));
}

TEST_F(LobbyHud, AVideoPaysWhatItsButtonShowsOnceAVisitAndOnlyWhenWatched) {
    Enter();
    // The reward is rolled, so the test reads the label and looks up its total: "200 x 3" promises
    // 600. A label outside these three makes at() throw and fails the test.
    const std::map<std::string, int> amounts{{"200", 200}, {"200 x 3", 600}, {"200 x 5", 1000}};
    const int promised = amounts.at(User::Read("HUD/Ad/Reward"));
    Press("HUD/Ad/Watch");
    // A skipped video pays nothing and leaves the button in place for the next try.
    Press("AdPanel/Skip");
    EXPECT_TRUE(Says("ads_not_ready"));
    Confirm();

    game.server.FailCall("AddCurrency");
    Press("HUD/Ad/Watch");
    WatchVideo();
    // It counts once the outbox has it, and a retry counts nothing more.
    EXPECT_EQ(MainUI::_adViewCount, 1);
    // The first Confirm answers the failure and repeats the grant, and the second closes the
    // message about the coins.
    Confirm();
    EXPECT_EQ(Message(), StringManager::GetString("get_coin", promised));
    Confirm();
    EXPECT_EQ(BankedCoins(), promised);
    EXPECT_FALSE(User::Find("HUD/Ad"));
    EXPECT_THAT(Util::ReadStringFromFile("ads.dat").value(),
                testing::MatchesRegex(R"(<ads time="[0-9]{11}" count="1" />)"));

    ComeBack();
    // One video was counted, so the ladder's marker has moved from cell 0 to cell 1.
    Press("HUD/Ad/Ladder");
    EXPECT_FALSE(User::Find("AdInfoCell#0/Now"));
    EXPECT_TRUE(User::Find("AdInfoCell#1/Now"));
}

TEST_F(LobbyHud, TheDaysVideosRunOutAndComeBackWithAnotherDate) {
    Enter();
    // A count holds only for the date on which the game runs. One minute before that day gives 0,
    // and so does the same day of the month before, which a comparison of day numbers alone would
    // let through. A time that is no number also gives 0.
    const struct {
        std::string file;
        int counted;
    } cases[] = {
        {AdsFile(DateTime(2026, 6, 10), 17), 17},       {AdsFile(DateTime(2026, 6, 10), 18), 18},
        {AdsFile(DateTime(2026, 6, 9, 23, 59), 18), 0}, {AdsFile(DateTime(2026, 5, 10), 18), 0},
        {R"(<ads time="noon" count="18" />)", 0},
    };
    for (const auto& [file, counted] : cases) {
        SCOPED_TRACE(file);
        Util::WriteStringToFile(file, "ads.dat");
        ComeBack();
        EXPECT_EQ(MainUI::_adViewCount, counted);
        EXPECT_EQ(User::CanClick("HUD/Ad/Watch"), counted < MainUI::MAX_AD_COUNT);
    }
}

// The player quits at a video's failed grant, the day's last but one, and the next start pays it from the outbox. It
// counts among the day's videos as one paid at once would, so no other is offered that day; where the day's count
// missed it, and the player could watch one more than the limit allows.
TEST(LobbyVideo, OnePaidAtTheNextStartCountsAmongTheDays) {
    const TemporaryFolder folder;
    const SandboxOptions device{.home = folder.Path() / "game"};
    // The first game runs in a process of its own, so its static counters end with it. The second
    // game has only the shared folder to learn from, which holds both the device's files and the
    // server's.
    ChildProcess quitter([&] {
        FrontEnd game(device, folder.Path() / "server");
        game.EnterAs({});
        Util::WriteStringToFile(AdsFile(FrontEnd::START.Date(), MainUI::MAX_AD_COUNT - 1), "ads.dat");
        LobbyFixture::ComeBack();
        game.server.FailCall("AddCurrency");
        Press("HUD/Ad/Watch");
        LobbyFixture::WatchVideo();
        // Results leave the child as its exit code, and the parent asserts on that.
        if (!Says("network_error")) return EXIT_FAILURE;
        User::Click("OkCancelUI/Cancel");
        return World::IsQuitting() ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    // The child must have ended before a second game opens the same folder.
    ASSERT_EQ(quitter.Wait(), EXIT_SUCCESS);

    FrontEnd game(device, folder.Path() / "server");
    LaunchToFirstQuestion();
    AwaitLobby();
    // The amount was rolled in the child and isn't handed over, so each of the three possible
    // rewards is accepted.
    EXPECT_THAT(game.server.Wallet(ServerManager::UserID()).coins, testing::AnyOf(200, 600, 1000));
    EXPECT_EQ(MainUI::_adViewCount, MainUI::MAX_AD_COUNT);
    EXPECT_FALSE(User::Find("HUD/Ad"));
}

TEST_F(LobbyHud, SharingPaysOnTheFirstReturnToTheGameAndNeverAgain) {
    Enter();
    Browser browser;
    // Raising the pause and lifting it again is how the game sees the player go to another program
    // and come back.
    const auto leaveAndReturn = [] {
        Device::Paused().Raise(true);
        Device::Paused().Raise(false);
        Settle();
    };
    Press("HUD/Share");
    Press("SnsUI/Cancel");
    // Sharing was cancelled, so this return must pay nothing. The zero balance checked below
    // covers it.
    leaveAndReturn();
    Press("HUD/Share");
    Press("SnsUI/Ok");
    EXPECT_THAT(browser.Opened(), testing::ElementsAre(StringManager::GetString("share_url")));
    EXPECT_EQ(BankedCoins(), 0);

    // The save that carries the reward fails once. Confirm repeats it, and the further return
    // after that must leave the balance at 500 and not raise it to 1000.
    game.server.FailCall("UpdateUserData");
    leaveAndReturn();
    EXPECT_TRUE(Says("network_error"));
    Confirm();
    EXPECT_EQ(Message(), StringManager::GetString("get_coin", 500));
    Confirm();
    leaveAndReturn();
    EXPECT_EQ(BankedCoins(), 500);
    EXPECT_THAT(Saved("etc"), testing::HasSubstr(R"("share":true)"));
    EXPECT_FALSE(User::Find("HUD/Share"));
}

// Another game on the account saved while this one was in the browser: the reward is paid on what it saved, with
// no word of a failure.
TEST_F(LobbyHud, SharingAfterAnotherGamesSaveIsPaidOnceWithoutAFailure) {
    Enter();
    Browser browser;
    Press("HUD/Share");
    Press("SnsUI/Ok");
    game.server.Meanwhile("UpdateUserData", 1, [&] { game.server.UserData(me, {{"league", "900"}}); });
    Device::Paused().Raise(true);
    Device::Paused().Raise(false);
    Settle();
    // This is the first message after the return, so a failure shown before the reward would be
    // caught here.
    EXPECT_EQ(Message(), StringManager::GetString("get_coin", 500));
    Confirm();
    EXPECT_EQ(BankedCoins(), 500);
    // Both changes survive: the other game's league and this game's share mark.
    EXPECT_EQ(Saved("league"), "900");
    EXPECT_THAT(Saved("etc"), testing::HasSubstr(R"("share":true)"));
}

TEST_F(LobbyHud, TwoClicksInOneFrameOpenOneScreen) {
    Enter();
    // The position is taken before the first click, as the window that opens may cover the button.
    // All four events are then sent with no frame between them.
    const Vec2 button = User::PointAt("HUD/Celebrations");
    using enum PointerEvent::Kind;
    for (const PointerEvent::Kind kind : {DOWN, UP, DOWN, UP}) Input::Send(PointerEvent{kind, button});
    Settle();
    EXPECT_EQ(PopupManager::GetCount(), 1);
}

TEST(OutsideLinks, EachOneThatIsSetHasAButtonThatOpensIt) {
    // The buttons are pressed in the order of these links, so the list of opened addresses also
    // shows that no two are swapped.
    FrontEnd game({.settings = {.device = {.links = {{"chat", "a:"}, {"social", "b:"}, {"more_games", "c:"}}}}});
    game.EnterAs({});
    Browser browser;
    for (const char* button : {"HUD/Talk", "TopBar/Options", "OptionUI/Social", "OptionUI/Close"}) Press(button);
    User::PressBack();
    Press("ExitUI/MoreGame");
    EXPECT_THAT(browser.Opened(), testing::ElementsAre("a:", "b:", "c:"));
}

TEST(Help, CanBeToldNotToGreetAgainOnlyWhereItGreets) {
    const StartedSandbox sandbox;
    HelpUI::Open(true);
    User::Click("HelpUI/DontShow");
    // The choice takes effect at the click, before the window is closed with Ok.
    EXPECT_FALSE(OptionManager::GetEnableHelp());
    User::Click("HelpUI/Ok");
    HelpUI::Open(false);
    EXPECT_FALSE(User::Find("HelpUI/DontShow"));
}

}  // namespace
}  // namespace brimbo
