#include <gmock/gmock.h>

#include <deque>

#include "base/text.h"
#include "protocol/backend/data_calls.h"
#include "protocol/backend/economy_calls.h"
#include "scenario/backend_caller.h"
#include "scenario/test_server.h"
#include "server/store/data_use.h"

namespace brimbo::backend {
namespace {

using enum BACKEND_ERROR;

struct Accounts : testing::Test {
    TestServer server;
    BackendCaller ann{server.Access()};
    BackendCaller bob{server.Access()};
    BackendCaller stranger{server.Access()};
    std::string annId = ann.Join("ZOT-ann's-secret");
    std::string bobId = bob.Join("bob's-platform-secret");
};

TEST_F(Accounts, ANewOneIsEmptyAndIsFoundAgainOnlyByItsOwnKindOfId) {
    const SignedIn again = stranger.Must(SignInWithCustomId{{"ZOT-ann's-secret"}});
    EXPECT_EQ(again.playerId, annId);
    EXPECT_EQ(again.payload->userData, TextMap());
    EXPECT_EQ(again.payload->profile->displayName, "");
    const Inventory inventory = stranger.Must(GetInventory{});
    EXPECT_EQ(inventory.balances, (CountMap{{"CO", 0}, {"GE", 0}}));
    EXPECT_TRUE(inventory.items.empty());

    EXPECT_EQ(stranger.ErrorOf(SignInWithCustomId{{"ZOT-nobody"}}), ACCOUNT_NOT_FOUND);
    EXPECT_EQ(stranger.ErrorOf(SignInWithGameCenter{{"ZOT-ann's-secret"}}), ACCOUNT_NOT_FOUND);
    EXPECT_EQ(stranger.ErrorOf(SignInWithCustomId{{"", true}}), INVALID_REQUEST);
    EXPECT_EQ(stranger.ErrorOf(SignInWithSocialToken{}), INVALID_PLATFORM_TICKET);
}

TEST_F(Accounts, EveryOtherCallNeedsALiveTicket) {
    const auto expectRefused = [&](const auto&... calls) {
        for (const auto error : {stranger.ErrorOf(calls)...}) EXPECT_EQ(error, NOT_SIGNED_IN);
    };
    server.Clock(DateTime::UtcNow().AddDays(91));
    for (const std::string& ticket : {std::string(), annId, ann.ticket}) {
        stranger.ticket = ticket;
        expectRefused(AddPassword{"ann", "ann@example.com", "secret1"}, LinkCustomId{{"x"}}, LinkGameCenter{{"x"}},
                      LinkSocialToken{{"x"}}, SetDisplayName{"Annie"}, GetTitleData{}, GetUserData{}, UpdateUserData{},
                      GetTime{}, GetCatalog{"real_2"}, GetInventory{}, AddCurrency{{"CO", 1}},
                      SubtractCurrency{{"CO", 0}}, RunFunction<AddSkin>{}, RunFunction<UpgradeSkin>{});
    }
}

TEST_F(Accounts, APasswordIsAddedOnceAndOnlyWhenItsFormIsSound) {
    bob.Must(AddPassword{"bob", "bob@example.com", "bob's password"});
    const std::pair<AddPassword, BACKEND_ERROR> refusals[] = {
        {{"ann", "ann.example.com", "secret1"}, INVALID_EMAIL_ADDRESS},
        {{"ann", "BOB@example.com", "secret1"}, EMAIL_ADDRESS_NOT_AVAILABLE},
        {{"a n n", "ann@example.com", "secret1"}, INVALID_USER_NAME},
        {{std::string(21, 'n'), "ann@example.com", "secret1"}, INVALID_USER_NAME},
        {{"ann", "ann@example.com", "short"}, INVALID_PASSWORD},
        {{"Bob", "ann@example.com", "secret1"}, USER_NAME_NOT_AVAILABLE},
    };
    for (const auto& [call, error] : refusals) EXPECT_EQ(ann.ErrorOf(call), error);
    ann.Must(AddPassword{"ann", "ann@example.com", "secret1"});
    EXPECT_EQ(ann.ErrorOf(AddPassword{"ann2", "ann2@example.com", "secret2"}), ACCOUNT_ALREADY_LINKED);

    EXPECT_EQ(stranger.Must(SignInWithEmail{{"ann@example.com", "secret1"}}).playerId, annId);
    EXPECT_EQ(stranger.ErrorOf(SignInWithUserName{{"ann", "bob's password"}}), INVALID_USER_NAME_OR_PASSWORD);
    EXPECT_EQ(stranger.ErrorOf(SignInWithEmail{{"ann@example.com", ""}}), INVALID_EMAIL_OR_PASSWORD);
    EXPECT_EQ(stranger.ErrorOf(SignInWithUserName{{"' OR 1=1 --", "secret1"}}), INVALID_USER_NAME_OR_PASSWORD);
}

// OWASP's generic answer: one code and one message, so that a stranger cannot tell which logins have accounts.
TEST_F(Accounts, AnUnknownLoginIsAnsweredAsAWrongPassword) {
    ann.Must(AddPassword{"ann", "ann@example.com", "secret1"});
    const auto answer = [&](const auto& call) {
        const auto outcome = BackendCaller(server.Access(), "127.0.0.9").Try(call);
        EXPECT_TRUE(std::holds_alternative<BackendError>(outcome));
        const BackendError* error = std::get_if<BackendError>(&outcome);
        return error ? std::optional(std::pair(error->code, error->message)) : std::nullopt;
    };
    EXPECT_EQ(answer(SignInWithUserName{{"nobody", "secret1"}}), answer(SignInWithUserName{{"ann", "secret2"}}));
    EXPECT_EQ(answer(SignInWithEmail{{"nobody@example.com", "secret1"}}),
              answer(SignInWithEmail{{"ann@example.com", "secret2"}}));
    EXPECT_EQ(answer(SignInWithEmail{{"nobody@example.com", "secret1"}}).value().first, INVALID_EMAIL_OR_PASSWORD);
}

using Outcomes = std::vector<std::optional<BACKEND_ERROR>>;
constexpr std::optional<BACKEND_ERROR> IN, WRONG = INVALID_USER_NAME_OR_PASSWORD, WAIT = TOO_MANY_ATTEMPTS;

// Each caller on loopback sends from an address of its own.
Outcomes Tries(const TestServer& server, const std::string& address, const std::string& login,
               const std::vector<std::string>& passwords) {
    BackendCaller caller(server.Access(), address);
    Outcomes outcomes;
    for (const std::string& password : passwords)
        outcomes.push_back(caller.ErrorOf(SignInWithUserName{{login, password}}));
    return outcomes;
}

std::vector<std::string> Guesses(int count) {
    return std::vector<std::string>(count, "a guess");
}

DateTime MinutesOn(int minutes) {
    return DateTime(DateTime::UtcNow().Ticks() + minutes * TICKS_PER_MINUTE);
}

TEST_F(Accounts, AStrangersWrongPasswordsLeaveTheOwnerInFromElsewhere) {
    ann.Must(AddPassword{"ann", "ann@example.com", "secret1"});
    EXPECT_EQ(Tries(server, "127.0.0.2", "ann", Guesses(6)), (Outcomes{WRONG, WRONG, WRONG, WRONG, WRONG, WAIT}));
    EXPECT_EQ(Tries(server, "127.0.0.2", "ann", {"secret1"}), Outcomes{WAIT});
    EXPECT_EQ(Tries(server, "127.0.0.3", "ann", {"secret1", "a slip", "secret1"}), (Outcomes{IN, WRONG, IN}));

    // An unknown login is counted alike, so that the limit does not tell which logins exist.
    EXPECT_EQ(Tries(server, "127.0.0.4", "nobody", Guesses(6)), (Outcomes{WRONG, WRONG, WRONG, WRONG, WRONG, WAIT}));

    server.Clock(MinutesOn(15));
    EXPECT_EQ(Tries(server, "127.0.0.2", "ann", Guesses(2)), (Outcomes{WRONG, WAIT}));
}

TEST_F(Accounts, GuessingOneAccountFromManyAddressesStaysSlow) {
    ann.Must(AddPassword{"ann", "ann@example.com", "secret1"});
    for (int address = 0; address < 10; ++address) {
        EXPECT_EQ(Tries(server, fmt::format("127.0.1.{}", address), "ann", Guesses(5)), Outcomes(5, WRONG));
    }
    EXPECT_EQ(Tries(server, "127.0.2.1", "ann", {"secret1"}), Outcomes{WAIT});
    bob.Must(AddPassword{"bob", "bob@example.com", "secret2"});
    EXPECT_EQ(Tries(server, "127.0.2.1", "bob", {"a guess", "secret2"}), (Outcomes{WRONG, IN}));

    // A right password costs the account nothing.
    server.Clock(MinutesOn(1));
    EXPECT_EQ(Tries(server, "127.0.2.1", "ann", {"secret1", "a guess", "a guess"}), (Outcomes{IN, WRONG, WAIT}));
}

// Twelve addresses guess at the owner's login until it is locked for every device that has not signed in before.
TEST_F(Accounts, TheOwnersOwnDeviceSignsInWhateverStrangersTry) {
    ann.Must(AddPassword{"ann", "ann@example.com", "secret1"});
    const std::optional<std::string> cookie = ann.Must(SignInWithUserName{{"ann", "secret1"}}).deviceCookie;
    const std::optional<std::string> bobsCookie = bob.Must(SignInWithCustomId{{"bob's-platform-secret"}}).deviceCookie;
    ASSERT_TRUE(cookie && bobsCookie);
    for (const char* login : {"ann", "ANN"}) {
        for (int address = 0; address < 12; ++address) {
            Tries(server, fmt::format("127.0.3.{}", address), login, Guesses(5));
        }
    }
    BackendCaller device(server.Access(), "127.0.3.0");  // behind the strangers' own address, as in a cafe
    const auto signIn = [&](const std::string& login, const std::string& password, std::optional<std::string> with) {
        return device.ErrorOf(SignInWithUserName{{login, password, std::move(with)}});
    };
    EXPECT_EQ(signIn("ann", "secret1", std::nullopt), WAIT);  // an old build, or a new device
    EXPECT_EQ(signIn("ann", "secret1", bobsCookie), WAIT);
    std::string forged = *cookie;
    forged.back() = forged.back() == '0' ? '1' : '0';
    EXPECT_EQ(signIn("ann", "secret1", forged), WAIT);
    EXPECT_EQ(signIn("ann", "secret1", cookie), IN);
    EXPECT_EQ(device.ErrorOf(SignInWithEmail{{"ann@example.com", "secret1", cookie}}), std::nullopt);

    // Its own slips lock that device alone, and for a time that the answer gives.
    for (int slip = 0; slip < 5; ++slip) EXPECT_EQ(signIn("ann", "a slip", cookie), WRONG);
    const auto locked = device.Try(SignInWithUserName{{"ann", "secret1", cookie}});
    ASSERT_TRUE(std::holds_alternative<BackendError>(locked));
    EXPECT_EQ(std::get<BackendError>(locked).code, TOO_MANY_ATTEMPTS);
    EXPECT_EQ(std::get<BackendError>(locked).retryAfterSeconds, 15 * 60);
    const std::optional<std::string> second = stranger.Must(SignInWithCustomId{{"ZOT-ann's-secret"}}).deviceCookie;
    EXPECT_EQ(signIn("ann", "secret1", second), IN);
}

// Five wrong tries at a user name, then one at an e-mail address: the answer is the same whether the two are one
// account's or not.
TEST_F(Accounts, TheLimitsNeverTellWhichUserNameAndEmailAreOneAccounts) {
    ann.Must(AddPassword{"ann", "ann@example.com", "secret1"});
    bob.Must(AddPassword{"bob", "bob@example.com", "secret2"});
    const auto emailAfterUserName = [&](const std::string& address, const std::string& email) {
        BackendCaller caller(server.Access(), address);
        for (int guess = 0; guess < 5; ++guess) caller.ErrorOf(SignInWithUserName{{"ann", "a guess"}});
        return caller.ErrorOf(SignInWithEmail{{email, "a guess"}});
    };
    EXPECT_EQ(emailAfterUserName("127.0.4.1", "ann@example.com"), INVALID_EMAIL_OR_PASSWORD);
    EXPECT_EQ(emailAfterUserName("127.0.4.2", "bob@example.com"), INVALID_EMAIL_OR_PASSWORD);
}

TEST_F(Accounts, APlatformIdIsLinkedBesideTheGuestIdAndNeverTakenFromAnother) {
    bob.Must(LinkSocialToken{{"bob's token"}});
    EXPECT_EQ(ann.ErrorOf(LinkCustomId{{"bob's-platform-secret"}}), LINKED_IDENTIFIER_ALREADY_CLAIMED);
    EXPECT_EQ(ann.ErrorOf(LinkSocialToken{{"bob's token"}}), LINKED_ACCOUNT_ALREADY_CLAIMED);
    EXPECT_EQ(bob.ErrorOf(LinkSocialToken{{"bob's token"}}), ACCOUNT_ALREADY_LINKED);
    EXPECT_EQ(bob.ErrorOf(LinkCustomId{{"a second platform id"}}), ACCOUNT_ALREADY_LINKED);

    ann.Must(LinkCustomId{{"ann's platform id"}});
    ann.Must(LinkCustomId{{"ann's platform id"}});  // as after a lost answer
    EXPECT_EQ(stranger.Must(SignInWithCustomId{{"ann's platform id"}}).playerId, annId);
    const SignedIn asGuest = stranger.Must(SignInWithCustomId{{"ZOT-ann's-secret"}});
    EXPECT_EQ(asGuest.playerId, annId);
    EXPECT_EQ(asGuest.payload->account.customId, "ann's platform id");
}

TEST_F(Accounts, NoSecretIsStoredInTheClear) {
    ann.Must(AddPassword{"ann", "ann@example.com", "ann's password"});
    ann.Must(LinkSocialToken{{"ann's token"}});
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(server.Home())) {
        stored += File::Read(file).value();
        using std::filesystem::perms;
        EXPECT_EQ(file.status().permissions() & (perms::group_all | perms::others_all), perms::none) << file;
    }
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    for (const std::string& secret : {std::string("ann's"), std::string("bob's"), ann.ticket}) {
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    }
}

TEST_F(Accounts, NamesAreUniqueAndUserDataMergesWithinItsLimits) {
    ann.Must(SetDisplayName{"Annie"});
    ann.Must(SetDisplayName{"ANNIE"});
    EXPECT_EQ(bob.ErrorOf(SetDisplayName{"annie"}), NAME_NOT_AVAILABLE);
    // None can pass for another name, or for a player code.
    for (const std::string& name :
         std::vector<std::string>{"two\nlines", "two\u2028lines", "escape\u009B2J", "Bo", "\u202Eeinna", "An\u200Bnie",
                                  "\uFEFFAnnie", "   ", "\u3164\u3164\u3164", annId, Text::ToLower(bobId)}) {
        EXPECT_EQ(bob.ErrorOf(SetDisplayName{name}), INVALID_REQUEST) << name;
    }
    for (const char* name : {"Bob by", "환영 선수", "CAFEBABE", "bob.\u00E9"}) bob.Must(SetDisplayName{name});

    // A rename that the player pays for takes its price with it, or nothing; the name they have is free.
    server.Wallet(annId, {150, 0});
    ann.Must(SetDisplayName{"Ann Rich", 100});
    ann.Must(SetDisplayName{"Ann Rich", 100});
    EXPECT_EQ(ann.ErrorOf(SetDisplayName{"Ann Poor", 100}), INSUFFICIENT_FUNDS);
    EXPECT_EQ(ann.ErrorOf(SetDisplayName{"Ann Odd", -1}), INVALID_REQUEST);
    EXPECT_EQ(stranger.Must(SignInWithCustomId{{"ZOT-ann's-secret"}}).payload->profile->displayName, "Ann Rich");
    EXPECT_EQ(server.Wallet(annId).coins, 50);

    ann.Must(UpdateUserData{{{{"league", "100"}, {"skin1", "maid"}}}});
    ann.Must(UpdateUserData{{{{"league", "200"}}}});
    EXPECT_EQ(ann.ErrorOf(UpdateUserData{{{{"league", "0"}, {"shop", std::string(9000, 'x')}}}}), INVALID_REQUEST);
    EXPECT_EQ(ann.Must(GetUserData{}).data, (TextMap{{"league", "200"}, {"skin1", "maid"}}));
    EXPECT_TRUE(bob.Must(GetUserData{}).data.empty());
}

TEST(AccountLimits, OneAddressMakesAFewAccountsAndThenOneEveryTenMinutes) {
    TestServer server(server::BackendLimits{});
    BackendCaller neighbour(server.Access(), "127.0.0.2");
    const auto make = [&](int account) {
        return neighbour.ErrorOf(SignInWithCustomId{{fmt::format("ZOT-{}", account), true}});
    };
    for (int account = 0; account < 5; ++account) EXPECT_EQ(make(account), std::nullopt);
    EXPECT_EQ(make(5), TOO_MANY_NEW_ACCOUNTS);
    EXPECT_EQ(neighbour.ErrorOf(SignInWithCustomId{{"ZOT-0"}}), std::nullopt);
    BackendCaller(server.Access(), "127.0.0.3").Join("ZOT-elsewhere");

    server.Clock(MinutesOn(10));
    EXPECT_EQ(make(5), std::nullopt);
    EXPECT_EQ(make(6), TOO_MANY_NEW_ACCOUNTS);
}

// Newcomers meet their own share first, so that accounts made in a hurry never fill what established players need.
TEST(AccountLimits, AllUserDataTogetherStaysUnderItsCeilingWithoutRefusingAnEstablishedPlayer) {
    TestServer server({.newAccounts = {.burst = 1000},
                       .userDataBytes = 30'000,
                       .newcomerDataBytes = 16'500,
                       .newcomerBytes = 8'100,
                       .allowanceBytes = 10'000});
    BackendCaller ann(server.Access());
    BackendCaller dan(server.Access());
    const std::string annId = ann.Join("ZOT-ann");
    dan.Join("ZOT-dan");
    server.Clock(DateTime::UtcNow().AddDays(8));
    std::deque<BackendCaller> newcomers;
    for (int i = 0; i < 3; ++i) newcomers.emplace_back(server.Access()).Join(fmt::format("ZOT-new-{}", i));
    const auto save = [](BackendCaller& caller, const std::string& value = std::string(8000, 'x')) {
        return caller.ErrorOf(UpdateUserData{{{{value.size() > 1 ? std::string(1, value[0]) : "a", value}}}});
    };
    EXPECT_EQ(save(newcomers[0]), std::nullopt);
    EXPECT_EQ(save(newcomers[1]), std::nullopt);
    EXPECT_EQ(save(newcomers[2]), NEWCOMERS_FULL);  // their share is full
    EXPECT_TRUE(newcomers[2].Must(GetUserData{}).data.empty());
    EXPECT_EQ(save(ann), std::nullopt);
    EXPECT_EQ(save(ann, std::string(8000, 'y')), STORAGE_FULL);  // past the ceiling and her allowance
    EXPECT_EQ(save(dan), std::nullopt);                          // past the ceiling, but within his allowance
    EXPECT_EQ(save(ann, std::string(8000, 'z')), STORAGE_FULL);
    EXPECT_EQ(ann.ErrorOf(UpdateUserData{{{{"x", "y"}}}}), std::nullopt);  // smaller, so it passes when full

    // A week on, the newcomers are established, and their share is free again. The ceiling is met, though, so no
    // account is made that could not be saved, and no time is given, as only the operator can make room.
    server.Clock(DateTime::UtcNow().AddDays(16));
    const auto later = BackendCaller(server.Access()).Try(SignInWithCustomId{{"ZOT-later", true}});
    ASSERT_TRUE(std::holds_alternative<BackendError>(later));
    EXPECT_EQ(std::get<BackendError>(later).code, NEWCOMERS_FULL);
    EXPECT_EQ(std::get<BackendError>(later).retryAfterSeconds, std::nullopt);
    server.Desk().Database().Transact([&](server::Transaction& db) {
        const int64_t counted =
            db.Query("SELECT sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))) FROM user_data")
                .at(0)
                .Long(0);
        EXPECT_EQ(server::ReadDataUse(db, annId).all, counted);
        EXPECT_EQ(server::ReadDataUse(db, annId).newcomers, 0);
        EXPECT_EQ(counted, 2 * 8001 + 2 + 8001);
    });
}

// Each newcomer keeps little, so that filling their share takes many accounts; and once it is full no account is
// made whose data could not be kept, and the refusal says when the oldest newcomer leaves the share.
TEST(AccountLimits, NewcomersKeepLittleAndAFullShareSaysWhenItFrees) {
    TestServer server({.newAccounts = {.burst = 1000}, .newcomerDataBytes = 20'000, .newcomerBytes = 9'000});
    BackendCaller ann(server.Access());
    BackendCaller bob(server.Access());
    ann.Join("ZOT-ann");
    const auto save = [](BackendCaller& caller, const char* key) {
        return caller.ErrorOf(UpdateUserData{{{{key, std::string(8000, 'x')}}}});
    };
    EXPECT_EQ(save(ann, "a"), std::nullopt);
    EXPECT_EQ(save(ann, "b"), STORAGE_FULL);  // past her own bound
    bob.Join("ZOT-bob");
    EXPECT_EQ(save(bob, "a"), std::nullopt);

    server.Clock(DateTime::UtcNow().AddDays(1));
    const auto refused = BackendCaller(server.Access()).Try(SignInWithCustomId{{"ZOT-carol", true}});
    ASSERT_TRUE(std::holds_alternative<BackendError>(refused));
    EXPECT_EQ(std::get<BackendError>(refused).code, NEWCOMERS_FULL);
    const int64_t sixDays = 6 * TICKS_PER_DAY / TICKS_PER_SECOND;
    EXPECT_THAT(std::get<BackendError>(refused).retryAfterSeconds, testing::Optional(testing::Le(sixDays)));
    EXPECT_THAT(std::get<BackendError>(refused).retryAfterSeconds, testing::Optional(testing::Gt(sixDays - 60)));

    server.Clock(DateTime::UtcNow().AddDays(8));
    EXPECT_NE(BackendCaller(server.Access()).Join("ZOT-carol"), "");
}

// Ids that sort in the reverse of the calls' order, as the game's random ones sort in none: the oldest answers are
// those that came first, whatever their ids.
std::string DownwardId(int number) {
    return fmt::format("{:032}", 1'000'000 - number);
}

int64_t DataBytes(TestServer& server, const std::string& player) {
    return server.Desk().Database().Transact(
        [&](server::Transaction& db) { return server::ReadDataUse(db, player).player; });
}

// The answers kept for operation ids count in the player's data, and make way for its saves, the oldest first: a
// stranger cannot hold more by sending fresh ids, and the newest answer still stops a retry paying twice.
TEST(AccountLimits, KeptAnswersCountInThePlayersDataAndMakeWayForIt) {
    TestServer server({.newAccounts = {.burst = 1000}, .newcomerBytes = 12'000});
    BackendCaller ann(server.Access());
    const std::string annId = ann.Join("ZOT-ann");
    const auto id = DownwardId;
    for (int call = 0; call < 200; ++call) ann.Must(AddCurrency{{"CO", 1, id(call)}});
    EXPECT_LE(DataBytes(server, annId), 12'000);
    EXPECT_GT(DataBytes(server, annId), 11'000);
    EXPECT_EQ(ann.Must(AddCurrency{{"CO", 1, id(199)}}).balance, 200);  // answered from what was kept

    EXPECT_EQ(ann.ErrorOf(UpdateUserData{{{{"a", std::string(8000, 'x')}}}}), std::nullopt);
    EXPECT_LE(DataBytes(server, annId), 12'000);
    ann.Must(AddCurrency{{"CO", 1, id(200)}});
    EXPECT_EQ(ann.Must(AddCurrency{{"CO", 1, id(200)}}).balance, 201);
    server.Desk().Database().Transact([&](server::Transaction& db) {
        const int64_t kept =
            db.Query("SELECT coalesce(sum(bytes), 0) FROM operations WHERE scope = ?", annId).at(0).Long(0);
        EXPECT_EQ(server::ReadDataUse(db, annId).player, 8001 + kept);
        EXPECT_EQ(server::ReadDataUse(db, annId).all, 8001 + kept);
        EXPECT_EQ(server::ReadDataUse(db, annId).newcomers, 8001 + kept);
    });
}

// A player whose data comes near its bound keeps its newest answers all the same: a save that would push them out is
// refused, and the calls after it forget only older ones, so that a retry of any of its last steps is not carried out
// twice.
TEST(AccountLimits, APlayersNewestAnswersOutlastItsData) {
    const server::BackendLimits limits{.newAccounts = {.burst = 1000}, .newcomerBytes = 12'000};
    TestServer server(limits);
    BackendCaller ann(server.Access());
    const std::string annId = ann.Join("ZOT-ann");
    const auto id = DownwardId;
    const int newest = static_cast<int>(limits.operations.keptAtLeast);
    for (int call = 0; call < 3 * newest; ++call) ann.Must(AddCurrency{{"CO", 1, id(call)}});
    const int64_t newestBytes = server.Desk().Database().Transact([&](server::Transaction& db) {
        return db
            .Query("SELECT sum(bytes) FROM (SELECT bytes FROM operations WHERE scope = ? ORDER BY rowid DESC LIMIT ?)",
                   annId, newest)
            .at(0)
            .Long(0);
    });
    // Values that fill the bound but for the room given, less their keys.
    const auto save = [&](int64_t room) {
        const std::string rest(static_cast<size_t>(12'000 - 8'000 - 2 - room), 'y');
        return ann.ErrorOf(UpdateUserData{{{{"a", std::string(8'000, 'x')}, {"b", rest}}}});
    };
    EXPECT_EQ(save(newestBytes / 2), STORAGE_FULL);
    EXPECT_EQ(save(newestBytes + newestBytes / newest), std::nullopt);  // room for one answer more
    EXPECT_LE(DataBytes(server, annId), 12'000);

    const auto kept = [&] {
        return server.Desk().Database().Transact(
            [&](server::Transaction& db) { return server::ReadDataUse(db, annId).answers; });
    };
    const int sent = 5 * newest;
    for (int call = 3 * newest; call < sent; ++call) {
        ann.Must(AddCurrency{{"CO", 1, id(call)}});
        EXPECT_GE(kept(), newest);
        EXPECT_LE(DataBytes(server, annId), 12'000);
    }
    for (int call = sent - newest; call < sent; ++call) ann.Must(AddCurrency{{"CO", 1, id(call)}});
    EXPECT_EQ(server.Wallet(annId).coins, sent);
}

TEST_F(Accounts, ABannedPlayerGetsAsFarAsBeingToldAndNoFurther) {
    server.Desk().Ban(server::PlayerCode{annId});
    ann.Join("ZOT-ann's-secret");
    ann.Must(GetTitleData{{MIN_VERSION_KEY}});
    EXPECT_EQ(ann.ErrorOf(AddCurrency{{"CO", 1}}), ACCOUNT_BANNED);
    EXPECT_EQ(ann.ErrorOf(RunFunction<AddSkin>{}), ACCOUNT_BANNED);
    bob.Must(GetInventory{});

    server.Desk().Ban(server::PlayerCode{annId}, false);
    ann.Must(GetInventory{});
}

}  // namespace
}  // namespace brimbo::backend
