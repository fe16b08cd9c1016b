/*
 * Plays a user of the account windows: it clicks and types by path, confirms the popups that come
 * up, and then compares what the screen shows with what the server holds. FrontEnd brings the game
 * together with a server in the test's reach, where a call can be made to fail, to lose its answer
 * or to be preceded by somebody else's change. BackendCaller is a second client of that server,
 * used to occupy names and to sign in from elsewhere. Popups are named by their text keys, and
 * each must be confirmed before the test goes on.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/option_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/util/json_fields.h"
#include "match/flow/play_scene.h"
#include "online/outside/outside.h"
#include "online/outside/stand_ins.h"
#include "online/rooms/room_client.h"
#include "scenario/backend_caller.h"
#include "scenario/frames.h"
#include "scenario/front_end.h"
#include "scenario/user.h"
#include "server/store/players.h"
#include "services/handover/coupon_answer.h"
#include "services/server_manager.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

using testing::Contains;

/// Expects that popup, and confirms it.
void Acknowledge(std::string_view key) {
    // A wrong popup is reported with its actual message and confirmed all the same, so that it
    // does not block the steps after it.
    EXPECT_TRUE(Says(key)) << key << ", not: " << Message();
    Confirm();
}

/// A guest in the lobby, with the options open.
class Options : public testing::Test {
protected:
    // Runs after the members below are set up, so the player is already in the lobby when the
    // options are clicked. The 100 coins and 1 gem are the start of the sums in the coupon test.
    Options() { User::Click("Options"); }

    FrontEnd game;
    std::string player = game.EnterAs({.wallet = {100, 1}});
};

TEST_F(Options, SwitchesFlipAndAreShownAsTheyStand) {
    EXPECT_THAT(User::Read("UserCode"), testing::EndsWith(player));
    EXPECT_FALSE(User::Find("OptionUI/Social"));
    // Effects are set apart from the music first. One press on Sound then flips each of them for
    // itself, and the two still differ: music ends off, effects on.
    OptionManager::EnableEffect(false);
    for (const std::string option : {"Sound", "Vibration", "Push"}) {
        User::Click(option + "/Switch");
        EXPECT_TRUE(User::Find(option + "/Off") && !User::Find(option + "/On")) << option;
    }
    EXPECT_FALSE(OptionManager::GetEnableBGM() || OptionManager::GetEnableVibration() ||
                 OptionManager::GetEnablePush());
    EXPECT_TRUE(OptionManager::GetEnableEffect());

    User::Click("OptionUI/Help");
    EXPECT_TRUE(User::Find("HelpUI"));
}

TEST_F(Options, TheRankingLinksAGuestFirstAndSignsOutWhenThatFails) {
    // Only one call is made to fail, so the second press below gets through.
    game.server.FailCall("LinkCustomId");
    Press("OptionUI/Rank");
    Acknowledge("playfab_error");
    // A link that failed must not leave the game signed in to the service.
    EXPECT_FALSE(Outside().gameService->UserId());

    Press("OptionUI/Rank");
    User::Click("LeaderboardPanel/Close");
    User::Click("OptionUI/Account");
    Press("GameService");
    // That the ranking had linked the guest shows here, where linking by hand finds it already
    // done.
    Acknowledge("account_already_linked");
}

TEST_F(Options, TheGameServiceAndTheSocialNetworkAreLinked) {
    for (const char* way : {"AccountUI/GameService", "AccountUI/Social"}) {
        User::Click("OptionUI/Account");
        Press(way);
        Acknowledge("account_link_success");
        // The options have to be opened again for the next round and for the steps after the loop.
        User::Click("Options");
    }
    BackendCaller elsewhere(game.server.Access());
    // A client of its own signs in with the secrets that were kept and has to arrive at the same
    // player, which shows that the links exist on the server and not just on the screen.
    EXPECT_EQ(elsewhere.Join(*StandIns::KeptSecret("game-service.secret")), player);
    EXPECT_EQ(elsewhere.Must(backend::SignInWithSocialToken{{*StandIns::KeptSecret("social.secret")}}).playerId,
              player);

    User::Click("OptionUI/Account");
    Press("AccountUI/Social");
    Acknowledge("account_already_linked");
    // Being refused leaves the button usable.
    EXPECT_TRUE(User::CanClick("AccountUI/Social"));
}

TEST_F(Options, AnEmailIsLinkedOnceItsFormIsRight) {
    BackendCaller other(game.server.Access());
    other.Join("somebody else's game service id");
    // Takes the name "taken" on the server beforehand, for the one attempt below that is refused
    // although the form is right.
    other.Must(backend::AddPassword{.userName = "taken", .email = "taken@example.org", .password = "secret"});
    const std::string longest(20, 'x');
    // Each attempt mends what the one before was refused for, so the order of the rows is the
    // order of the checks: address, name, password, repetition, and last the name already in use.
    // Names of 2 and 21 letters fail where 3 and 20 pass, and passwords of 5 and 21 where 6 and 20
    // pass.
    const struct {
        std::string email, name, password, again, popup;
    } attempts[] = {{"", "", "", "", "empty_email"},
                    {"panda", "", "", "", "invalid_email"},
                    {"a@example.org", "ab", "", "", "length_error_id"},
                    {"a@example.org", longest + "x", "", "", "length_error_id"},
                    {"a@example.org", "abc", "12345", "", "length_error_pw"},
                    {"a@example.org", "abc", longest + "x", "", "length_error_pw"},
                    {"a@example.org", "abc", "123456", "654321", "pw_check_error"},
                    {"a@example.org", "taken", "123456", "123456", "id_alreay_used"},
                    {"a@example.org", longest, longest, longest, "account_link_success"}};

    User::Click("OptionUI/Account");
    User::Click("AccountUI/Email");
    for (const auto& attempt : attempts) {
        User::Type("EmailLinkUI/Email/Input", attempt.email);
        User::Type("EmailLinkUI/Name/Input", attempt.name);
        User::Type("Password/Input", attempt.password);
        User::Type("Again/Input", attempt.again);
        Press("Submit");
        Acknowledge(attempt.popup);
    }
    EXPECT_EQ(PopupManager::GetCount(), 0);
    // The longest name and password must have reached the server whole, since signing in with them
    // finds the player.
    EXPECT_EQ(other.Must(backend::SignInWithEmail{{"a@example.org", longest}}).playerId, player);

    // Opened again, the form must not show the passwords typed before.
    for (const char* path : {"Options", "OptionUI/Account", "AccountUI/Email"}) User::Click(path);
    for (const char* field : {"Password/Input", "Again/Input"}) {
        EXPECT_EQ(User::Read(field), "");
        EXPECT_TRUE(User::Find(field)->Get<InputField>()->Masked());
    }
}

TEST_F(Options, ACouponPaysAllOfItsItemOnceThoughItsGrantFailsAtFirst) {
    // Both coupons belong to one promotion, of which a player may use only one.
    game.server.Desk().AddCoupon({.code = "KICKOFF", .promotion = "fair"},
                                 {.coins = 100, .gems = 5, .cards = {{"maid", 3}}});
    game.server.Desk().AddCoupon({.code = "AGAIN", .promotion = "fair"}, {.coins = 100});
    const auto redeem = [](std::string_view code) {
        User::Type("CouponUI/Input", code);
        Press("CouponUI/Send");
    };
    User::Click("OptionUI/Coupon");

    game.server.FailRequest(1);
    redeem("KICKOFF");
    Acknowledge("playfab_error");
    // The first request goes through and the second fails, so the coupon is already redeemed when
    // its grant breaks. The player sees the error and then the success without sending the code
    // again.
    game.server.FailRequest(2);
    redeem("KICKOFF");
    Acknowledge("network_error");
    Acknowledge("coupon_success");
    EXPECT_EQ(User::Read("CouponUI/Input"), "");

    const std::pair<const char*, const char*> refusals[] = {{"", "coupon_enter"},
                                                            {"KICKOFF", "coupon_already_used"},
                                                            {"AGAIN", "coupon_already_promo"},
                                                            {"NONSENSE", "coupon_error"}};
    // AGAIN has never been used, but is refused for the sake of its promotion.
    for (const auto& [code, popup] : refusals) {
        redeem(code);
        Acknowledge(popup);
    }
    // 100 and 100 coins make 200, and 1 and 5 gems make 6, so KICKOFF paid once in spite of the
    // failures and AGAIN paid nothing.
    EXPECT_EQ(game.server.Wallet(player), (server::Wallet{200, 6}));
    EXPECT_EQ(game.server.Skin(player, "maid")->cards, 3);
}

TEST(Coupon, OnlyAnAnswerWithAnItemIsGranted) {
    const std::pair<const char*, const char*> answers[] = {
        {R"({"success": false, "item": {"gem": 1}})", ""},
        {R"({"success": true, "detail": 1, "item": {"gem": 1}})", ""},
        {R"({"success": false, "detail": 9, "item": {"gem": 1}})", "playfab_error"},
        {R"({"success": true, "item": {}})", "playfab_error"},
        {R"({"success": false})", "playfab_error"},
        {"<html>", "playfab_error"}};
    // An empty refusal means that the item is granted. The success flag does not decide alone: the
    // first answer says false and is granted for its item, while the fourth says true and is
    // refused because its item is empty.
    for (const auto& [text, popup] : answers) EXPECT_EQ(CouponAnswer::Refusal(JsonFields::Parse(text)), popup) << text;
}

void Rename(std::string_view name) {
    User::Type("Name/Input", name);
    Press("Send");
}

TEST(Nickname, TheFirstIsFreeAndCannotBeSkipped) {
    FrontEnd game;
    BackendCaller other(game.server.Access());
    other.Join("somebody else's game service id");
    other.Must(backend::SetDisplayName{"Taken"});
    game.EnterAs({.nickname = ""});
    // The window opens with a name already suggested.
    EXPECT_NE(User::Read("Name/Input"), "");
    // Going back must not close this window, since the loop below goes on typing into it.
    User::PressBack();

    // The server's rules in the order of the window's own, each before any call but a name taken.
    const std::pair<std::string, const char*> refusals[] = {
        {"네글자다", "nickname_length"},
        {std::string(18, 'x'), "nickname_length"},
        {"\u3000 Four \u3000", "nickname_length"},
        {"bastard fan", "nickname_invalid"},
        {"Zero\u200Bwidth", "nickname_unclear"},
        {"\u202EnekaT\u202C", "nickname_unclear"},
        {"\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F", "nickname_like_code"},
        {"Taken", "name_alreay_used"},
        {"T\u0430ken", "name_alreay_used"}};
    // Length is counted in letters and after trimming: four Korean letters are too short though
    // they take 12 bytes, and so is "Four" with wide spaces around it. The last name has a
    // Cyrillic letter in place of the first "a", and still counts as "Taken".
    for (const auto& [name, popup] : refusals) {
        const size_t calls = game.server.Calls().size();
        Rename(name);
        Acknowledge(popup);
        // The number of calls may grow only for a name in use, which only the server can know; the
        // window refuses the others by itself.
        EXPECT_EQ(game.server.Calls().size() > calls, std::string_view(popup) == "name_alreay_used") << name;
    }
    // The outer wide spaces are cut off and the inner one becomes a plain space, which leaves 17
    // letters, the most that is allowed, as 18 were refused above.
    Rename("\u3000Seventeen\u3000letters\u3000");
    EXPECT_FALSE(User::Find("NicknameSettingUI"));
    EXPECT_EQ(UserManager::GetNickName(), "Seventeen letters");
    EXPECT_THAT(User::ReadAll(), Contains("Seventeen letters"));
}

// The button and the notice's OK both take the keyboard from the field, which has it back once the notice closes.
TEST(Nickname, TheFieldTakesTypingAgainAfterTheNoticeOfARefusal) {
    FrontEnd game;
    game.EnterAs({.nickname = ""});
    Rename("Four");
    Acknowledge("nickname_length");
    // These events name no field and go to whichever has the keyboard. One letter off "Four" and
    // "teen" after it make "Fouteen", long enough to be accepted.
    Input::Send(TextEvent{TextEvent::Kind::BACKSPACE});
    Input::Send(TextEvent{TextEvent::Kind::INSERT, "teen"});
    Settle();
    EXPECT_EQ(User::Read("Name/Input"), "Fouteen");
    Press("Send");
    EXPECT_EQ(UserManager::GetNickName(), "Fouteen");
}

TEST(Nickname, AChangeIsChargedOnceAndNeedsTheCoins) {
    FrontEnd game;
    const int price = DataManager::GetEtcData("nickname_cost").GetIntValue();
    // One coin less than two changes cost: the first can be paid, and leaves the player one coin
    // short of a second.
    const std::string player = game.EnterAs({.wallet = {2 * price - 1, 0}});
    User::Click("Profile/Nickname");
    EXPECT_EQ(User::Read("Send/Amount"), std::to_string(price));
    Press("Send");
    Acknowledge("nickname_not_changed");

    // The name and its price go in one call. Its answer is lost, and the player sends it again.
    game.server.LoseAnswer(1);
    User::Type("Name/Input", "Volley Queen");
    // Two presses within one frame and a third in the next must still make a single rename.
    for (int impatient = 0; impatient < 2; ++impatient) Input::Send(TextEvent{.kind = TextEvent::Kind::ENTER});
    RunFrames(1);
    User::PressEnter();
    Settle();
    Acknowledge("playfab_error");
    // Sends the same name again. The server had already carried out the first one, so this
    // succeeds without a second charge, and price - 1 coins remain on both sides.
    Press("Send");
    EXPECT_THAT(User::ReadAll(), Contains("Volley Queen"));
    EXPECT_EQ(game.server.Wallet(player).coins, price - 1);
    EXPECT_EQ(UserManager::GetCoin(COIN_TYPE::DEFAULT), price - 1);

    User::Click("Profile/Nickname");
    Rename("Penniless");
    Acknowledge("no_coin");
    User::PressBack();
    // A change of name can be called off, unlike the choice of the first.
    EXPECT_FALSE(User::Find("NicknameSettingUI_edit"));
    EXPECT_EQ(UserManager::GetNickName(), "Volley Queen");
}

// Another game on the account spends the coins just before the rename reaches the server. The player is told that the
// coins are short, over the balance as it now is, and keeps the window and the name; where the refusal read as the
// backend's failure. Sent again, the balance now known says so without a call.
TEST(Nickname, ARenameWhoseCoinsAnotherGameSpentSaysTheyAreShort) {
    FrontEnd game;
    const int price = DataManager::GetEtcData("nickname_cost").GetIntValue();
    const std::string player = game.EnterAs({.wallet = {price, 0}});
    // Entering the game may have set a name already, so only the calls from here on are counted.
    const auto before = std::ranges::count(game.server.Calls(), "SetDisplayName");
    const auto renames = [&] { return std::ranges::count(game.server.Calls(), "SetDisplayName") - before; };
    // Leaves the server one coin short, while the game still believes that it can pay and
    // therefore sends the call.
    game.server.Meanwhile("SetDisplayName", 1, [&] { game.server.Wallet(player, {price - 1, 0}); });
    User::Click("Profile/Nickname");
    Rename("Volley Queen");
    Acknowledge("no_coin");
    EXPECT_TRUE(User::Find("NicknameSettingUI_edit"));
    // The refusal has also brought the game's own balance up to date, which the second attempt
    // relies on.
    EXPECT_EQ(UserManager::GetCoin(COIN_TYPE::DEFAULT), price - 1);
    EXPECT_EQ(game.server.Wallet(player).coins, price - 1);
    EXPECT_EQ(UserManager::GetNickName(), "Rocket Panda");
    EXPECT_EQ(renames(), 1);

    Press("Send");
    Acknowledge("no_coin");
    // The count has not moved, so this refusal came from the game itself.
    EXPECT_EQ(renames(), 1);
}

// Sent again after another name was taken, a rename whose answer was lost is a rename of its own.
TEST(Nickname, ALostRenameIsForgottenOnceAnotherIsSent) {
    FrontEnd game;
    const int price = DataManager::GetEtcData("nickname_cost").GetIntValue();
    // Enough for exactly three changes: the one whose answer is lost, the one to "Sweeper Cat",
    // and the one back.
    const std::string player = game.EnterAs({.wallet = {3 * price, 0}});
    // Reads the name from the server's database, past anything the game may remember.
    const auto stored = [&] {
        return game.server.Desk().Database().Transact([&](auto& db) { return server::ReadDisplayName(db, player); });
    };
    User::Click("Profile/Nickname");
    game.server.LoseAnswer(1);
    Rename("Volley Queen");
    Acknowledge("playfab_error");
    // The window stayed open after the failure, so it need not be opened again; after the success
    // below it has to be.
    Rename("Sweeper Cat");
    EXPECT_EQ(stored(), "Sweeper Cat");
    User::Click("Profile/Nickname");
    Rename("Volley Queen");
    // Taken for a repetition of the lost call, this rename would have left "Sweeper Cat" in place
    // and one price unspent.
    EXPECT_EQ(stored(), "Volley Queen");
    EXPECT_EQ(UserManager::GetNickName(), "Volley Queen");
    EXPECT_EQ(game.server.Wallet(player).coins, 0);
    EXPECT_EQ(UserManager::GetCoin(COIN_TYPE::DEFAULT), 0);
}

TEST(MatchOptions, LeavingAsksFirstAndCountsAsOrderly) {
    const StagedMatch match;
    PlayScene::Option();
    User::Click("Leave");
    User::Click("OkCancelUI/Cancel");
    // Cancelling returns to the match with the connection kept, and Leave can be clicked a second
    // time.
    EXPECT_TRUE(RoomClient::IsConnected());

    User::Click("Leave");
    User::Click("OkCancelUI/Ok");
    EXPECT_FALSE(User::Find("OptionUI_Ingame"));
    EXPECT_FALSE(RoomClient::IsConnected());
    EXPECT_TRUE(UserManager::Close());
}

}  // namespace
}  // namespace brimbo
