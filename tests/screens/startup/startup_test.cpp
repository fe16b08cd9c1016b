/*
 * Starts the game again and again and follows it through consent, sign-in and loading, until it
 * reaches the lobby, stands at the menu or quits. Most tests hold the game and its server in one
 * FrontEnd and set up accounts, bans or failures before LaunchToFirstQuestion, because launching
 * runs on until something needs an answer. Tests about what lasts from one start to the next run
 * the game in child processes that share a home folder, and so pass results through files and exit
 * codes. BackendCaller plays other devices on the same server.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/text/string_manager.h"
#include "online/outside/stand_ins.h"
#include "protocol/backend/data_calls.h"
#include "scenario/backend_caller.h"
#include "scenario/child_process.h"
#include "scenario/frames.h"
#include "scenario/front_end.h"
#include "scenario/server_process.h"
#include "scenario/user.h"
#include "services/server_manager.h"
#include "support/browser.h"

namespace brimbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Leaves the other options at their defaults, so that a test names just the trait of the device
// that it depends on.
SandboxOptions OnDevice(DeviceInfo device) {
    SandboxOptions options;
    options.settings.device = std::move(device);
    return options;
}

/// The game as it ships, with a server of its own in `home`, from its start to its end.
bool Visit(const std::filesystem::path& home, const std::function<void()>& play) {
    // Static state such as UserManager's ends with the process, so a second visit to the same home
    // knows only what the first one left on the disk.
    ChildProcess process([&] {
        const Sandbox game({.home = home, .localServer = true});
        SkipMakerPacing();
        LaunchToFirstQuestion();
        play();
        // A failed expectation is recorded in the child's own copy of the test framework. The exit
        // code carries it to the parent, where Visit returns false.
        return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
    });
    return process.Wait() == EXIT_SUCCESS;
}

TEST(Startup, AFirstVisitMakesAnAccountThatTheNextStartSignsInTo) {
    const TemporaryFolder home;
    // The first visit's ID crosses to the second through this file, since a variable set in one
    // child would reach neither the parent nor the next child.
    const auto firstID = home.Path() / "first-id";
    ASSERT_TRUE(Visit(home.Path(), [&] {
        StartAsGuest();
        if (!Message().empty()) Confirm();  // the bonus of the real clock's hour
        User::Type("NicknameSettingUI/Name", "Rocket Panda");
        for (const char* button : {"NicknameSettingUI/Send", "HUD/Staff", "UpgradeCell/Buy"}) Press(button);
        File::Write(firstID, ServerManager::UserID());
    }));
    // No question is answered this time: the account kept in the home folder has to be enough to
    // reach the lobby.
    EXPECT_TRUE(Visit(home.Path(), [&] {
        AwaitLobby();
        EXPECT_EQ(File::Read(firstID), ServerManager::UserID());
        EXPECT_EQ(UserManager::GetNickName(), "Rocket Panda");
        const int firstCoins = DataManager::GetEtcData("default_coin").GetIntValue();
        const int spent = DataManager::GetStaffAttributeData(STAFF_ATTRIBUTE::MOVE_SPEED)->_cost.at(0)._value;
        EXPECT_EQ(UserManager::GetStaffLevel(STAFF_ATTRIBUTE::MOVE_SPEED), 1);
        // The hour's bonus may or may not have been paid, so the balance is held to a range. With
        // first coins of 1000 and a price of 100, balances from 900 to 1899 pass. Below it, more
        // than the price is gone; starting coins given a second time would make 1900 and fail.
        EXPECT_GE(UserManager::GetCoin(COIN_TYPE::DEFAULT) + spent, firstCoins);
        EXPECT_LT(UserManager::GetCoin(COIN_TYPE::DEFAULT) + spent, 2 * firstCoins);
        EXPECT_FALSE(User::Find("NicknameSettingUI"));
    }));
}

TEST(Startup, NothingIsSentBeforeBothConsentsAndTheGuestsStepsAreRetried) {
    FrontEnd game(OnDevice({.platform = Platform::DESKTOP}));
    LaunchToFirstQuestion();
    EXPECT_EQ(User::Read("Version"), "V1.3.2");
    User::Click("NewStart");
    User::Click("Terms/Agree");
    // Stepping back drops the consent just given. Had the terms stayed agreed, agreeing to the
    // privacy policy would complete the pair, and the list of calls below would not be empty.
    User::PressBack();
    User::Click("NewStart");
    Press("Privacy/Agree");
    EXPECT_THAT(game.server.Calls(), testing::IsEmpty());

    // Each of these fails once, the sign-in and then the new account's first save, which gives the
    // two questions that the loop confirms.
    game.server.FailCall("SignInWithCustomId");
    game.server.FailCall("UpdateUserData");
    Press("Terms/Agree");
    for (int failure = 0; failure < 2; ++failure) {
        ASSERT_TRUE(Says("network_error"));
        Confirm();
    }
    AwaitLobby();
    EXPECT_EQ(ServerManager::LoginType(), LOGIN_TYPE::CUSTOM);
    // The save that failed must have been repeated, not skipped, on the way to the lobby.
    EXPECT_TRUE(game.server.UserData(ServerManager::UserID()).contains("etc"));
}

TEST(Startup, EachFailedStepIsRepeatedWhereItStood) {
    FrontEnd game;
    game.Create({.wallet = {700, 9}});
    // A minimum equal to the game's own version still lets it in.
    game.server.Desk().MinVersion(std::string(Device::APP_VERSION));
    // The calls stand in the order in which the game makes them, each with the loading bar's fill
    // at the moment it fails. The loop depends on that order, and compares the fill exactly.
    const std::pair<const char*, float> steps[] = {
        {"SignInWithCustomId", 0}, {"GetTitleData", 0}, {"maker", 0},
        {"GetCatalog", 0.1f},      {"GetTime", 0.3f},   {"GetInventory", 0.4f}};
    for (const auto& [call, progress] : steps) game.server.FailCall(call);

    LaunchToFirstQuestion();
    for (const auto& [call, progress] : steps) {
        ASSERT_TRUE(Says("network_error")) << call;
        // The failed call is the last one sent, so nothing went on behind the message.
        EXPECT_EQ(game.server.Calls().back(), call);
        EXPECT_EQ(User::Find("Loading/Fill")->LocalScale().x, progress) << call;
        // The count before OK is the index of the first call after it: with four calls sent, at(4)
        // is the retry. It must be the failed call itself, so a failure at GetInventory does not
        // begin again from the sign-in.
        const size_t sent = game.server.Calls().size();
        Confirm();
        EXPECT_EQ(game.server.Calls().at(sent), call);
    }
    AwaitLobby();
    EXPECT_EQ(UserManager::GetCoin(COIN_TYPE::DEFAULT), 700);
    EXPECT_EQ(UserManager::GetNickName(), "Rocket Panda");
}

// Behind one address, as in a cafe: the sixth new player is told why and for how long, and is back at the menu, where
// they may sign in instead.
TEST(Startup, ANewPlayerOverTheNetworksShareIsToldHowLongToWait) {
    // The test rests on these limits, passed here explicitly: five newcomers from one address are
    // let in and the sixth is refused.
    FrontEnd game({}, {}, server::BackendLimits{});
    // These callers name no address of their own, unlike the ones in FillNewcomersShare, so they
    // count together with the game.
    for (int player = 0; player < 5; ++player) BackendCaller(game.server.Access()).Join(fmt::format("ZOT-{}", player));
    LaunchToFirstQuestion();
    User::Click("NewStart");
    Press("Privacy/Agree");
    Press("Terms/Agree");
    EXPECT_EQ(Message(), StringManager::GetString("too_many_new_players", 10));
    Confirm();
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(User::CanClick("Login"));
    EXPECT_FALSE(World::IsQuitting());
}

// Fills the newcomers' share of a server's data: each account keeps as much as a newcomer may, from addresses of
// their own, until the server makes no more. Returns how many it made.
int FillNewcomersShare(const ServerAccess& server) {
    // Eight values of 8000 characters make 64,000 for an account, so by plain division a share of
    // 1 MB lasts for about sixteen accounts.
    constexpr int KEYS = 8;
    int made = 0;
    // Nothing but a refusal ends this loop, so the server needs a share small enough to run out
    // while the last part of the address is still at most 255.
    for (;; ++made) {
        BackendCaller stranger(server, fmt::format("127.0.6.{}", made + 1));
        // A refused sign-in makes no account, so the index is also the count: refused at index 3,
        // accounts 0, 1 and 2 exist and 3 is returned.
        if (stranger.ErrorOf(backend::SignInWithCustomId{{fmt::format("ZOT-filler-{}", made), true}})) return made;
        TextMap data;
        for (int key = 0; key < KEYS; ++key) data[std::to_string(key)] = std::string(8000, 'x');
        stranger.Must(backend::UpdateUserData{{data}});
    }
}

// A new player finds the same refusal, with what to do, at every start; the game goes on to its menu, and the server
// has made no account that would have to live without a name or a save.
TEST(Startup, AServerWithNoRoomForNewPlayersSaysSoAtEveryStartAndMakesNoAccount) {
    const TemporaryFolder serverHome;
    const ServerProcess server(serverHome.Path(), "127.0.0.1", {"--newcomer-data-mb", "1"});
    const int filled = FillNewcomersShare(server.Access());
    // A handful of accounts would mean that something other than the data share had stopped the
    // filling, and the message expected below would not be the one shown.
    ASSERT_GT(filled, 10);
    const TemporaryFolder home;
    SandboxOptions options{.home = home.Path()};
    options.settings.server = server.Access();
    // Both starts share one home, so the second also meets whatever the first refusal left on the
    // disk.
    for (int start = 0; start < 2; ++start) {
        ChildProcess game([&] {
            const Sandbox sandbox(options);
            LaunchToFirstQuestion();
            User::Click("NewStart");
            Press("Privacy/Agree");
            Press("Terms/Agree");
            // The first filler leaves the share a week after it came.
            EXPECT_EQ(Message(), StringManager::GetString("newcomers_full_days", 7));
            Confirm();
            EXPECT_EQ(Message(), "");
            EXPECT_TRUE(User::CanClick("NewStart"));
            EXPECT_FALSE(World::IsQuitting());
            return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
        });
        EXPECT_EQ(game.Wait(), EXIT_SUCCESS) << "start " << start;
    }
    // Counts the accounts in the server's own database. With 15 fillers it must still say 15 after
    // both refused starts, not 17.
    const int64_t players = server::OperatorDesk(serverHome.Path()).Database().Transact([](server::Transaction& db) {
        return db.Query("SELECT count(*) FROM players").at(0).Long(0);
    });
    EXPECT_EQ(players, filled);
}

TEST(Startup, GivingUpOnTheNetworkQuits) {
    FrontEnd game;
    game.server.Offline(true);
    LaunchToFirstQuestion();
    User::Click("OkCancelUI/Cancel");
    EXPECT_TRUE(World::IsQuitting());
}

TEST(Startup, AnOldVersionIsSentToTheStore) {
    FrontEnd game(OnDevice({.links = {{"store", "https://store.example/?id="}}}));
    game.Create({});
    // One step above the 1.3.2 that the menu shows.
    game.server.Desk().MinVersion("1.3.3");
    Browser browser;
    LaunchToFirstQuestion();
    ASSERT_TRUE(Says("client_update"));
    Confirm();
    // The configured link stops at its query, and the game adds its own identifier to it.
    EXPECT_THAT(browser.Opened(), ElementsAre("https://store.example/?id=games.brimbo.football"));
    EXPECT_TRUE(World::IsQuitting());
}

TEST(Startup, ABanEndsTheGameEvenByTheBackKey) {
    FrontEnd game;
    game.server.Desk().Ban(server::PlayerCode{game.Create({})});
    LaunchToFirstQuestion();
    ASSERT_TRUE(Says("ban_user"));
    User::PressBack();
    EXPECT_TRUE(World::IsQuitting());
    // The scene is still the first one, so the ban was met before any part of the game proper was
    // opened.
    EXPECT_EQ(Scenes::Current(), "LogoScene");
}

TEST(Startup, ChoicesThatNoLongerExistAreReplaced) {
    FrontEnd game;
    game.EnterAs({.profile = [] {
        UserManager::MySkinID("retired");
        // This skin is in the tables, but the player is not given it here, so it is replaced just
        // as the retired one is.
        UserManager::AISkinID("maid");
        UserManager::_celebration = {1, 99, 0, 0};
        // Dates the offers to the server's today, as the test needs them to be taken as current:
        // slot 0 is to be kept and slot 1 alone drawn anew.
        UserManager::_shopTime = ServerManager::GetNetworkDateTime().Date();
        UserManager::_shopSkin[0] = std::make_shared<RewardData>("vq", 3);
        UserManager::_shopSkin[1] = std::make_shared<RewardData>("retired", 3);
    }});
    EXPECT_EQ(UserManager::MySkinID(), UserManager::DEFAULT_MY_SKIN);
    EXPECT_EQ(UserManager::AISkinID(), UserManager::DEFAULT_AI_SKIN);
    // Choices are judged one by one: the unknown 99 falls back to 0, while the 1 beside it stays.
    EXPECT_THAT(UserManager::_celebration, ElementsAre(1, 0, 0, 0));
    EXPECT_EQ(UserManager::_shopSkin[0]->_skinID, "vq");
    // The test does not fix which skin takes the retired one's place, only that it is in the
    // tables and does not repeat slot 0's.
    EXPECT_NE(UserManager::_shopSkin[1]->_skinID, "vq");
    EXPECT_TRUE(DataManager::GetSkinData().Contains(UserManager::_shopSkin[1]->_skinID));
}

TEST(Consent, EuropeMustAnswerAndARefusalQuits) {
    FrontEnd game(OnDevice({.locale = {.country = "DE"}}));
    LaunchToFirstQuestion();
    User::Click("GDPR/Read");
    EXPECT_THAT(User::Read("TermUI/Words"), HasSubstr("PRIVACY POLICY"));
    // The first Back closes the policy's text. The second meets the question itself, which neither
    // goes away nor quits the game.
    User::PressBack();
    User::PressBack();
    EXPECT_FALSE(User::CanClick("NewStart"));
    EXPECT_FALSE(World::IsQuitting());
    User::Click("GDPR/Refuse");
    EXPECT_TRUE(World::IsQuitting());
}

TEST(Consent, EuropeIsAskedOnlyOnTheWayToTheMenu) {
    FrontEnd game(OnDevice({.locale = {.country = "DE"}}));
    const std::string player = game.EnterAsNewPlayer();
    // The account from the first entrance is on the device now, so this launch signs in without
    // passing the menu, where the question would be put.
    LaunchToFirstQuestion();
    AwaitLobby();
    EXPECT_FALSE(User::Find("GDPR"));
    EXPECT_EQ(ServerManager::UserID(), player);
}

TEST(Consent, AHostedPageOpensOutsideAndAShippedOneInTheGame) {
    // Only the privacy policy has a link for this language. The terms have none, so the text
    // shipped with the game is shown, and the browser's list must hold exactly one page.
    FrontEnd game(OnDevice(
        {.locale = {.language = SystemLanguage::KOREAN}, .links = {{"privacy_kr", "https://maker.example/privacy"}}}));
    Browser browser;
    LaunchToFirstQuestion();
    User::Click("NewStart");
    User::Click("Privacy/Read");
    User::Click("Terms/Read");
    EXPECT_THAT(browser.Opened(), ElementsAre("https://maker.example/privacy"));
    EXPECT_THAT(User::Read("TermUI/Words"), HasSubstr("이용약관"));
}

/// The list of ways to sign in, on a device whose game service was down at the start. The account is from elsewhere.
class SigningIn : public testing::Test {
protected:
    // The members are ready when this body runs, so the account has its password before the game
    // starts.
    SigningIn() {
        elsewhere.Must(
            backend::AddPassword{.userName = "panda", .email = "panda@example.org", .password = "top corner"});
        // A working game service could sign the player in during launch, past the menu. It is down
        // just until the menu stands, and works again before the list opens, so that its button
        // can be tested.
        StandIns::Fail(OUTSIDE_FAULT::GAME_SERVICE);
        LaunchToFirstQuestion();
        StandIns::Fail(OUTSIDE_FAULT::GAME_SERVICE, false);
        User::Click("Login");
    }

    // Serves the windows for user name and for email alike, as their fields go by the same names.
    static void Try(std::string_view name, std::string_view password) {
        User::Type("Name/Input", name);
        User::Type("Password/Input", password);
        EXPECT_TRUE(User::Find("Password/Input")->Get<InputField>()->Masked());
        Press("Go");
    }

    static void ExpectRefusal(std::string_view way, std::string_view key) {
        Press(way);
        EXPECT_TRUE(Says(key)) << Message();
        // Clears the message, so that the next press meets the window beneath it.
        Confirm();
    }

    void ExpectSignedIn() const {
        AwaitLobby();
        EXPECT_EQ(ServerManager::UserID(), player);
        // The sign-in must also have been kept on the device, where the next start looks for it.
        EXPECT_TRUE(ServerManager::LoadAccount());
    }

    // The order of these three matters: the caller needs the game's server, and the player's ID
    // comes from the caller.
    FrontEnd game;
    BackendCaller elsewhere{game.server.Access()};
    std::string player = elsewhere.Join("another device's game service id");
};

TEST_F(SigningIn, ByUserNameAfterEveryMistake) {
    User::Click("LoginUI/UserName");
    // Passwords of 5 and 21 characters are refused for their length, while 6 and 20 pass that
    // check and fail as a wrong login. Those two wrong logins stay below the five after which even
    // the right password is refused.
    const std::tuple<std::string, std::string, const char*> mistakes[] = {
        {"", "", "empty_id"},
        {"panda", "", "empty_pw"},
        {"panda", "12345", "invalid_pw"},
        {"panda", std::string(21, 'x'), "invalid_pw"},
        {"panda", "123456", "invalid_login"},
        {"panda", std::string(20, 'x'), "invalid_login"}};
    for (const auto& [name, password, key] : mistakes) {
        Try(name, password);
        EXPECT_TRUE(Says(key)) << password << ": " << Message();
        Confirm();
    }
    // The last password typed must not still be there when the window is opened again.
    User::PressBack();
    User::Click("LoginUI/UserName");
    EXPECT_EQ(User::Read("Password/Input"), "");
    Try("panda", "top corner");
    ExpectSignedIn();
}

// An address that has no account reads as a wrong password, so that the window tells nobody whose address it is.
TEST_F(SigningIn, ByEmail) {
    User::Click("LoginUI/Email");
    ExpectRefusal("Go", "empty_email");
    for (const char* address : {"nobody@example.org", "panda@example.org"}) {
        Try(address, "a slip");
        EXPECT_TRUE(Says("invalid_login")) << address << ": " << Message();
        Confirm();
    }
    Try("panda@example.org", "top corner");
    ExpectSignedIn();
}

TEST_F(SigningIn, ByTheSocialNetwork) {
    StandIns::Fail(OUTSIDE_FAULT::SOCIAL_CANCEL);
    // The player backs out of the network's sign-in. No message is confirmed, since the next press
    // must find the list ready for use.
    Press("Social");
    StandIns::Fail(OUTSIDE_FAULT::SOCIAL_CANCEL, false);
    ExpectRefusal("Social", "account_not_found");
    // Ties this device's social identity to the account, so the button that has just found nothing
    // now signs in.
    elsewhere.Must(backend::LinkSocialToken{{*StandIns::KeptSecret("social.secret")}});
    User::Click("Social");
    ExpectSignedIn();
}

TEST_F(SigningIn, ByTheGameServiceWhichTellsNoNetworkFromNoAccount) {
    ExpectRefusal("GameService", "account_not_found");
    // Makes an account for this device's own game service identity, which becomes the one that
    // ExpectSignedIn looks for. Since it exists, the next refusal can come only from the failed
    // request, and must read as the network's.
    player = elsewhere.Join(*StandIns::KeptSecret("game-service.secret"));
    game.server.FailRequest(1);
    ExpectRefusal("GameService", "network_error");
    User::Click("GameService");
    ExpectSignedIn();
}

TEST_F(SigningIn, AfterFiveWrongPasswordsSaysHowLongToWait) {
    User::Click("LoginUI/UserName");
    for (int slip = 0; slip < 5; ++slip) {
        Try("panda", "a slip");
        EXPECT_TRUE(Says("invalid_login")) << Message();
        Confirm();
    }
    // This password is right, so the refusal comes from the five slips before it.
    Try("panda", "top corner");
    EXPECT_EQ(Message(), StringManager::GetString("too_many_tries", 15));
    Confirm();
    EXPECT_TRUE(User::CanClick("Go"));
}

// Strangers have guessed at the login from twelve addresses, and it is locked for devices that it never signed in on.
TEST_F(SigningIn, AgainOnThisDeviceWhateverStrangersTry) {
    // Signing in first is what makes this device one that the account knows.
    User::Click("LoginUI/UserName");
    Try("panda", "top corner");
    ExpectSignedIn();
    // Twelve addresses with five guesses each make sixty wrong passwords.
    for (int address = 1; address <= 12; ++address) {
        BackendCaller stranger(game.server.Access(), fmt::format("127.0.5.{}", address));
        for (int guess = 0; guess < 5; ++guess) stranger.ErrorOf(backend::SignInWithUserName{{"panda", "a guess"}});
    }
    const backend::SignInWithUserName owner{{"panda", "top corner"}};
    // Proves that the lock is in force: the right password is refused to a caller that never
    // signed in. Without this, the successes below would show nothing.
    EXPECT_EQ(BackendCaller(game.server.Access()).ErrorOf(owner), BACKEND_ERROR::TOO_MANY_ATTEMPTS);
    ASSERT_TRUE(ServerManager::LoadAccount());  // as the next start would
    // The user name and the email address lead to the same account, and both must still open it
    // from this device.
    AwaitSuccess("sign-in", [](auto done) { ServerManager::LoginNormal("panda", "top corner", done); });
    AwaitSuccess("sign-in", [](auto done) { ServerManager::LoginEmail("panda@example.org", "top corner", done); });
}

TEST(Startup, TheGameServicesAccountIsFoundWithoutTheMenu) {
    FrontEnd game;
    // The account belongs to this device's game service identity, and no account is kept on the
    // device itself, so the launch can find it only through the service.
    const std::string player = BackendCaller(game.server.Access()).Join(*StandIns::KeptSecret("game-service.secret"));
    LaunchToFirstQuestion();
    AwaitLobby();
    EXPECT_EQ(ServerManager::UserID(), player);
}

}  // namespace
}  // namespace brimbo
