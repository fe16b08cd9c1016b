/*
 * Drives ServerManager and the profile it fills against a test server, from signing in and linking
 * accounts to wallets, skins, saved data, time and versions. Most calls answer later through a
 * callback: a test sends the call, awaits the collected answers and then compares the server's
 * state with UserManager, the saved account file or the popup shown. The Backend tests talk to a
 * server that keeps real accounts, while the OddBackend tests script each answer word for word to
 * try error codes and incomplete replies.
 */
#include "services/server_manager.h"

#include <gmock/gmock.h>

#include "base/assets.h"
#include "foundation/files/local_files.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/text/string_manager.h"
#include "foundation/xml/plix_node.h"
#include "online/backend/operation.h"
#include "scenario/backend_caller.h"
#include "scenario/user.h"
#include "services/requests.h"
#include "support/answers.h"
#include "support/log_capture.h"
#include "support/scripted_server.h"

namespace brimbo {
namespace {

using testing::ElementsAre;
using Coded = std::pair<bool, int>;

// Reads the account file directly, not through ServerManager, so the tests see what was really
// written. Without a readable file the pair stays at type 0 and an empty id.
std::pair<int, std::string> SavedAccount() {
    std::pair<int, std::string> saved;
    Util::ReadXmlFromFile("user_2.dat", [&](const PlixNode& root) {
        saved = {root.GetAttributeInt("type"), root.GetAttributeText("id")};
    });
    return saved;
}

// Looks the text up by its key, so the tests hold for whatever language is loaded. Closing the
// popup matters too, as it would otherwise still be there for the next check.
void DismissPopup(std::string_view key) {
    EXPECT_THAT(User::ReadAll(), testing::Contains(StringManager::GetString(key))) << key;
    User::Click("OkUI/Ok");
}

int Coins() {
    return UserManager::GetCoin(COIN_TYPE::DEFAULT);
}

int Gems() {
    return UserManager::GetCoin(COIN_TYPE::SPECIAL);
}

struct Backend : testing::Test {
    OnlineSandbox online;
    // Refers into the sandbox, so it has to be declared after it.
    TestServer& server = online.server;
    Answers<bool> answers;
    Answers<Coded> coded;
};

TEST_F(Backend, AGuestGetsASecretIdThatBringsTheProfileBack) {
    const LogCapture log;
    EXPECT_FALSE(ServerManager::LoadAccount());
    ServerManager::Register(LOGIN_TYPE::CUSTOM, "ignored", answers.Callback());
    EXPECT_TRUE(answers.Take().empty()) << "an answer never comes inside the call";
    EXPECT_EQ(answers.Await(), TRUE_ONCE);
    // The id passed to Register does not show up here: a guest gets a generated one of 3 letters,
    // 17 digits and 32 hex digits, 52 characters in all.
    EXPECT_THAT(SavedAccount().second, testing::MatchesRegex("ZOT[0-9]{17}[0-9a-f]{32}"));

    ServerManager::UpdateDisplayName("Annie", nullptr);
    ServerManager::SaveData({{"league", "700"}}, nullptr);
    AwaitAnswers();
    // Empties the profile in memory, so the name and the points checked below can come from
    // nowhere but the server. The two saves must have been answered before this, hence the wait
    // above.
    UserManager::Clear();
    EXPECT_TRUE(ServerManager::LoadAccount());
    ServerManager::AutoLogin(answers.Callback());
    EXPECT_EQ(answers.Await(), TRUE_ONCE);
    EXPECT_EQ(UserManager::GetNickName(), "Annie");
    EXPECT_EQ(UserManager::_leaguePoint, 700);
    EXPECT_FALSE(log.Has(SavedAccount().second));
}

TEST_F(Backend, AMissingAccountAnswersTrueAndAMissingServerFalse) {
    // A guest id is not looked up at all, so the callback stays silent. For a platform id the
    // answer true means that the server was reached, not that an account exists: the user id stays
    // empty and no file is written.
    ServerManager::FindAccount(LOGIN_TYPE::CUSTOM, "x", answers.Callback());
    EXPECT_TRUE(answers.Await().empty());
    ServerManager::FindAccount(LOGIN_TYPE::ANDROID, "nobody", answers.Callback());
    EXPECT_EQ(answers.Await(), TRUE_ONCE);
    EXPECT_EQ(ServerManager::UserID(), "");
    EXPECT_FALSE(ServerManager::LoadAccount());

    server.Offline(true);
    ServerManager::AutoLogin([](bool) { FAIL() << "a later sign-in has taken the slot"; });
    ServerManager::AutoLogin(answers.Callback());
    // Both sign-ins fail and both report to the callback set last, which is why it gets two
    // answers and the first callback none.
    EXPECT_THAT(answers.Await(), ElementsAre(false, false));
    EXPECT_FALSE(User::Find("OkUI"));
}

TEST_F(Backend, OnlyASoundAccountFileCounts) {
    const std::tuple<const char*, bool, LOGIN_TYPE> files[] = {
        {R"(<info id="a" type="1"/>)", true, LOGIN_TYPE::IOS},
        {R"(<info id="a" type="3"/>)", false, LOGIN_TYPE::IOS},
        {R"(<info id="a" type="-1"/>)", false, LOGIN_TYPE::IOS},
        {R"(<info id="a" type=)", false, LOGIN_TYPE::IOS},
        {R"(<info id="" type="2"/>)", false, LOGIN_TYPE::ANDROID},
    };
    for (const auto& [text, loads, type] : files) {
        Util::WriteStringToFile(text, "user_2.dat");
        EXPECT_EQ(ServerManager::LoadAccount(), loads) << text;
        // The type carries over from row to row, so the order counts. The three rows after the
        // first are refused and leave IOS in place; the last is refused for its empty id, yet its
        // type 2 has already been taken over as ANDROID.
        EXPECT_EQ(ServerManager::LoginType(), type) << text;
    }
}

TEST_F(Backend, APasswordOnANewDeviceSavesTheAccountsOwnId) {
    // Both accounts are made in the same way and differ in their id: the one beginning with ZOT is
    // expected back as type 0, a guest, the other as type 2.
    for (const auto& [name, id, type] : {std::tuple{"guest", "ZOT-secret", 0}, {"player", "platform-secret", 2}}) {
        BackendCaller otherDevice(server.Access());
        const std::string player = otherDevice.Join(id);
        otherDevice.Must(backend::AddPassword{name, fmt::format("{}@example.com", name), "secret1"});

        ServerManager::LoginNormal(name, "secret2", answers.Callback());
        EXPECT_EQ(answers.Await(), FALSE_ONCE);
        DismissPopup("invalid_login");
        ServerManager::LoginEmail(fmt::format("{}@example.com", name), "secret1", answers.Callback());
        EXPECT_EQ(answers.Await(), TRUE_ONCE);
        EXPECT_EQ(ServerManager::UserID(), player);
        // The player typed an email address and a password, but the file must hold the account's
        // own id, which is what a later automatic sign-in needs.
        EXPECT_EQ(SavedAccount(), std::pair(type, std::string(id)));
    }
}

TEST_F(Backend, LinksAnswerTheirCodeAndAPlatformLinkBecomesTheSavedAccount) {
    BackendCaller other(server.Access());
    other.Join("taken");
    other.Must(backend::SetDisplayName{"Annie"});
    const std::string me = SignInAsGuest();

    // The same token is tried before and after the link, so the link alone makes the difference
    // between a refusal and a sign-in.
    ServerManager::LoginFacebook("token", answers.Callback());
    EXPECT_EQ(answers.Await(), FALSE_ONCE);
    DismissPopup("account_not_found");
    ServerManager::AddFacebookAccount("token", coded.Callback());
    EXPECT_THAT(coded.Await(), ElementsAre(Coded{true, 0}));
    ServerManager::LoginFacebook("token", answers.Callback());
    EXPECT_EQ(answers.Await(), TRUE_ONCE);

    ServerManager::UpdateDisplayName("Annie", answers.Callback());
    EXPECT_EQ(answers.Await(), FALSE_ONCE);
    DismissPopup("name_alreay_used");
    // This id belongs to the other player, so the link is refused and the login type stays that of
    // a guest.
    ServerManager::LinkGoogleID("taken", coded.Callback());
    EXPECT_THAT(coded.Await(), ElementsAre(Coded{false, 0}));
    DismissPopup("account_already_linked");
    EXPECT_EQ(ServerManager::LoginType(), LOGIN_TYPE::CUSTOM);

    ServerManager::LinkGameCenterID("mine", coded.Callback());
    EXPECT_THAT(coded.Await(), ElementsAre(Coded{true, 0}));
    EXPECT_EQ(SavedAccount(), std::pair(1, std::string("mine")));
    // The saved account is now the platform's, so the automatic sign-in must go through Game
    // Center and still reach the player who began as a guest.
    ServerManager::AutoLogin(nullptr);
    AwaitAnswers();
    EXPECT_EQ(server.Calls().back(), "SignInWithGameCenter");
    EXPECT_EQ(ServerManager::UserID(), me);
}

TEST_F(Backend, TheCatalogAndTheInventoryFillTheTablesAndTheProfile) {
    const std::string me = SignInAsGuest();
    EXPECT_EQ(DataManager::GetSkinData("maid")->_gender, GENDER::FEMALE);
    EXPECT_GT(DataManager::GetSkinData("sonic")->_skillCost, 0);
    // A skin that the server's catalog offers but the game has no prefab for would fail here, so a
    // new catalog entry needs its asset as well.
    for (const auto& [id, skin] : DataManager::GetSkinData()) {
        EXPECT_TRUE(Assets::Find("Prefab/Player/Character/" + id, ".json")) << id;
    }
    for (const std::string& box : server::Catalog::Shipped().boxes) EXPECT_TRUE(DataManager::GetBoxData(box)) << box;

    server.Wallet(me, {120, 7});
    server.GiveSkin(me, {"brownie", 4, 2});
    // Exists in the profile alone. It must be gone after the inventory arrives, because the
    // server's list replaces the local one and is not merged into it.
    UserManager::SetUserSkinCount("vq", 1);
    ServerManager::GetInventory(answers.Callback());
    EXPECT_EQ(answers.Await(), TRUE_ONCE);
    EXPECT_EQ(std::pair(Coins(), Gems()), std::pair(120, 7));
    EXPECT_EQ(UserManager::GetUserSkinData("brownie")->_level, 4);
    EXPECT_EQ(UserManager::GetUserSkinData("shootdoll")->_level, 1);
    EXPECT_FALSE(UserManager::GetUserSkinData("vq"));
}

TEST_F(Backend, TheProfileMirrorsEveryChangeAndNoRefusal) {
    const std::string me = SignInAsGuest();
    // Compares three things after each call: the answer, the last request the server saw, and the
    // wallet on both sides. A refused call has to leave both wallets as they were.
    const auto expect = [&](bool success, const char* call, server::Wallet wallet) {
        EXPECT_THAT(answers.Await(), ElementsAre(success));
        EXPECT_EQ(server.Calls().back(), call);
        EXPECT_EQ(server.Wallet(me), wallet);
        EXPECT_EQ((server::Wallet{Coins(), Gems()}), wallet);
    };
    ServerManager::AddItems(0, 40, {}, answers.Callback());
    expect(true, "AddCurrency", {0, 40});
    // Gems go from 40 to 10 and coins from 0 to 300 in one call. The next one asks for 30 more
    // gems with 10 left, so it is refused whole.
    ServerManager::AddItems(300, -30, {{"maid", 5}}, answers.Callback());
    expect(true, "RunFunction/addSkin2", {300, 10});
    ServerManager::AddItems(0, -30, {}, answers.Callback());
    expect(false, "RunFunction/addSkin2", {300, 10});
    // Turns a SAVE_RESULT into true or false, so that the same check serves both kinds of
    // callback.
    const auto saved = [&] { return [done = answers.Callback()](SAVE_RESULT r) { done(r == SAVE_RESULT::SAVED); }; };
    ServerManager::UpgradeItem("maid", 2, 100, 1, saved());
    expect(true, "RunFunction/upgradeSkin", {200, 10});
    ServerManager::UpgradeItem("maid", 4, 100, 2, saved());
    expect(false, "RunFunction/upgradeSkin", {200, 10});
    ServerManager::UseCurrency(COIN_TYPE::SPECIAL, 10, saved());
    expect(true, "SubtractCurrency", {200, 0});
    server.FailRequest(1);
    ServerManager::AddCurrency(COIN_TYPE::DEFAULT, 5, answers.Callback());
    expect(false, "AddCurrency", {200, 0});

    // A cost of zero is answered without waiting, as Take, unlike Await, does not let the game run
    // on.
    ServerManager::UseCurrency(COIN_TYPE::DEFAULT, 0, saved());
    EXPECT_EQ(answers.Take(), TRUE_ONCE);
    const UserSkinData& maid = *UserManager::GetUserSkinData("maid");
    // The state after the one accepted upgrade; the refused one changed neither the level nor the
    // count.
    EXPECT_EQ(std::pair(maid._level, maid._count), std::pair(2, 3));
}

// A call whose answer was lost is sent again after others: the answer kept for its id tells the totals of then.
TEST_F(Backend, AnAnswerSentAgainFromTheStoreLeavesTheTotalsThatCameSince) {
    const std::string me = SignInAsGuest();
    server.Wallet(me, {1000, 100});
    // The wallet was set on the server behind the game's back, so the profile has to fetch it
    // before the two can be compared.
    AwaitSuccess("inventory", ServerManager::GetInventory);
    const std::pair<const char*, std::function<void(ServerSuccessCallback)>> calls[] = {
        {"a fee",
         [](auto done) {
             ServerManager::UseCurrency(COIN_TYPE::DEFAULT, 100,
                                        [done](SAVE_RESULT result) { done(result == SAVE_RESULT::SAVED); });
         }},
        {"lobby coins", [](auto done) { ServerManager::AddCurrency(COIN_TYPE::DEFAULT, 10, done); }},
        {"a box",
         [](auto done) {
             ServerManager::AddItems(50, -10, {{"maid", 1}}, done);
         }},
        {"a purchase",
         [](auto done) {
             // The version is read when the row is sent, not when the table is built, so the save
             // names the one that is current then.
             ServerManager::SaveData({{"league", "3"}}, ServerManager::DataVersion(), {{"coin", -20}},
                                     [done](SAVE_RESULT result) { done(result == SAVE_RESULT::SAVED); });
         }},
    };
    for (const auto& [what, send] : calls) {
        SCOPED_TRACE(what);
        const std::string operation = Operation::Make();
        const auto sendAgain = [&, send = send] {
            // Gives both sendings the same operation id, by which the server knows the second as a
            // repeat. The scope ends with the lambda, so the call made in between does not share
            // the id.
            const Operation::Scope scope(operation);
            send(answers.Callback());
            return answers.Await();
        };
        server.LoseAnswer(1);
        sendAgain();
        // Moves the total on between the two sendings. For the fee, 1000 coins become 900 and then
        // 907; the stored answer of the repeat still says 900, and the profile must end at the
        // server's 907.
        ServerManager::AddCurrency(COIN_TYPE::DEFAULT, 7, answers.Callback());
        EXPECT_EQ(answers.Await(), TRUE_ONCE);
        EXPECT_EQ(sendAgain(), TRUE_ONCE);
        AwaitAnswers();
        EXPECT_EQ((server::Wallet{Coins(), Gems()}), server.Wallet(me));
        // Compares whether both sides have the skin and does not expect a fixed answer, since the
        // box is the one row that hands it out.
        EXPECT_EQ(UserManager::GetUserSkinData("maid") != nullptr, server.Skin(me, "maid").has_value());
    }
}

// Another game on the account saved first. A gift that it paid is not paid again; one that it did not is paid on the
// data as it is now, in the same attempt, without a failure to show.
TEST_F(Backend, AGiftAfterAnotherGamesSaveIsReadAgainAndPaidOnce) {
    const std::string me = SignInAsGuest();
    // Sets the flag just long enough to write it into the server's data, as if another game had
    // paid the 1500 coins, and then clears it. This game still believes the gift is due, and
    // paying it again would make 3000.
    UserManager::_initCoin = true;
    server.UserData(me, UserManager::GetKeyDic({.etc = true}));
    server.Wallet(me, {1500, 0});
    UserManager::_initCoin = false;
    const BackendStep::Request first =
        Requests::Gift({COIN_TYPE::DEFAULT, 1500}, UserManager::_initCoin, {.etc = true});
    first(answers.Callback());
    EXPECT_EQ(answers.Await(), TRUE_ONCE);
    EXPECT_TRUE(UserManager::_initCoin);
    EXPECT_EQ(server.Wallet(me).coins, 1500);

    // The other game saves once more, so this game's copy of the data is out of date again. This
    // gift has not been paid: it must be paid on the newer data, leaving the league at 40 and the
    // earlier coins at 1500.
    server.UserData(me, {{"league", "40"}});
    const BackendStep::Request gems =
        Requests::Gift({COIN_TYPE::SPECIAL, 40}, UserManager::_reserveReward, {.etc = true});
    gems(answers.Callback());
    EXPECT_EQ(answers.Await(), TRUE_ONCE);
    EXPECT_TRUE(UserManager::_reserveReward);
    EXPECT_EQ(server.UserData(me).at("league"), "40");
    EXPECT_EQ(server.Wallet(me), (server::Wallet{1500, 40}));
    EXPECT_THAT(server.UserData(me).at("etc"), testing::HasSubstr(R"("reserve_reward":true)"));
}

TEST_F(Backend, TimeVersionAndUserDataComeFromTheServer) {
    const DateTime noon(2031, 5, 4, 12);
    server.Clock(noon);
    const std::string me = SignInAsGuest();
    EXPECT_EQ(ServerManager::GetNetworkDateTime().Date(), noon.Date());
    // Compares whole hours, so the moments that pass during the sign-in do not matter.
    EXPECT_EQ(ServerManager::GetNetworkTime(true) / 3600, noon.Ticks() / TICKS_PER_HOUR);

    ServerManager::GetMinVersion(coded.Callback());
    AwaitAnswers();
    server.Desk().MinVersion("1.3.2");
    // Lets the first of the two following requests through and fails the second.
    server.FailRequest(2);
    ServerManager::GetMinVersion(coded.Callback());
    ServerManager::GetMinVersion(coded.Callback());
    // Three answers in order: no minimum set gives 0, "1.3.2" gives 1 * 10000 + 3 * 100 + 2 =
    // 10302, and the failed request gives false. The first was waited for above but is collected
    // here with the others.
    EXPECT_THAT(coded.Await(), ElementsAre(Coded{true, 0}, Coded{true, 10302}, Coded{false, 0}));

    server.UserData(me, {{"skin1", "maid"}});
    ServerManager::LoadData(answers.Callback());
    EXPECT_EQ(answers.Await(), TRUE_ONCE);
    EXPECT_EQ(UserManager::MySkinID(), "maid");
}

struct OddBackend : testing::Test {
    // Has to come before the game, whose options are made from this server's address.
    ScriptedServer server;
    StartedSandbox game{OnServer(server.Access())};
    Answers<bool> answers;
};

TEST_F(OddBackend, EachErrorCodeHasItsPopup) {
    const std::tuple<int, const char*, bool> errors[] = {
        {1001, "account_not_found", true},
        {1002, "playfab_error", false},
        {1003, "invalid_login", true},
        {1005, "invalid_email", true},
        {1006, "email_alreay_used", true},
        {1007, "invalid_username", true},
        {1008, "invalid_pw", true},
        {1009, "id_alreay_used", true},
        {1011, "account_already_linked", true},
        {1012, "account_already_linked", true},
        {1058, "name_alreay_used", false},
        {1142, "invalid_login", true},
        {1184, "account_already_linked", true},
        {9999, "playfab_error", false},
    };
    for (const auto& [code, key, shown] : errors) {
        Answers<Coded> coded;
        // The doubled braces are fmt's escapes for single ones, so the first row sends
        // {"code":1001,"message":""}.
        server.Answer(400, fmt::format(R"({{"code":{},"message":""}})", code));
        ServerManager::AddCustomAccount("ann", "ann@example.com", "secret1", coded.Callback());
        // The first half does not tell success here, as all these links are refused. Nor does it
        // follow from the popup: 1058 has a text of its own and still gives false. A code without
        // an entry, such as 9999, falls back to the general error.
        EXPECT_THAT(coded.Await(), ElementsAre(Coded{shown, code}));
        DismissPopup(key);
    }
}

TEST_F(OddBackend, AnAnswerWithPartsMissingIsStillAnswered) {
    // A sign-in without its payload counts as failed and saves no account. With the payload there,
    // an empty account is enough to succeed, and the nickname just stays empty.
    server.Answer(200, R"({"playerId":"A1","ticket":"t"})");
    ServerManager::LoginNormal("ann", "secret1", answers.Callback());
    EXPECT_EQ(answers.Await(), FALSE_ONCE);
    EXPECT_FALSE(ServerManager::LoadAccount());

    server.Answer(200, R"({"playerId":"A1","ticket":"t","payload":{"account":{},"profile":{"displayName":"Ann"}}})");
    ServerManager::LoginNormal("ann", "secret1", answers.Callback());
    EXPECT_EQ(answers.Await(), TRUE_ONCE);
    EXPECT_EQ(UserManager::GetNickName(), "");

    // A level that is not a number falls back to 1, and the skin is kept.
    server.Answer(200, R"({"balances":{},"items":[{"itemId":"maid","customData":{"lv":"high"}}]})");
    ServerManager::GetInventory(answers.Callback());
    EXPECT_EQ(answers.Await(), TRUE_ONCE);
    EXPECT_EQ(UserManager::GetUserSkinData("maid")->_level, 1);

    // Status 200 alone is not a success: a body that is not the expected JSON must be reported as
    // a failure.
    server.Answer(200, "<html>Welcome to the hotel's network</html>");
    ServerManager::AddItems(1, 1, {}, answers.Callback());
    EXPECT_EQ(answers.Await(), FALSE_ONCE);
}

}  // namespace
}  // namespace brimbo
