// A call with an operation id is carried out once, however often it comes; see server/backend/once.h.
#include "server/backend/once.h"

#include <gtest/gtest.h>

#include "protocol/backend/data_calls.h"
#include "protocol/backend/economy_calls.h"
#include "protocol/backend/maker_form.h"
#include "protocol/cipher/cipher_blob.h"
#include "scenario/backend_caller.h"
#include "scenario/test_server.h"
#include "server/store/data_use.h"
#include "server/store/gifts.h"
#include "server/store/players.h"

namespace brimbo::backend {
namespace {

using enum BACKEND_ERROR;
using server::Wallet;

constexpr const char* FIRST = "0123456789abcdef0123456789abcdef";
constexpr const char* SECOND = "fedcba9876543210fedcba9876543210";

std::string Id(int number) {
    return fmt::format("{:032}", number);
}

struct Once : testing::Test {
    /// Sends the call twice, and expects the same answer both times.
    template <class Call>
    void Repeat(const Call& call) {
        const std::string first = ann.Post(Call::NAME, EncodeMessage(call)).body;
        EXPECT_EQ(ann.Post(Call::NAME, EncodeMessage(call)).body, first) << Call::NAME;
    }

    TestServer server;
    BackendCaller ann{server.Access()};
    std::string id = ann.Join("ZOT-ann");
};

TEST_F(Once, EveryCallThatChangesTheBooksIsCarriedOutOnce) {
    server.Wallet(id, {1000, 100});
    server.GiveSkin(id, {"maid", 1, 10});
    Repeat(AddCurrency{{"CO", 100, Id(1)}});
    Repeat(SubtractCurrency{{"GE", 30, Id(2)}});
    Repeat(RunFunction<AddSkin>{.parameters = {CountMap{{"maid", 2}, {"coin", -50}}}, .operation = Id(3)});
    Repeat(RunFunction<UpgradeSkin>{.parameters = {"maid", 1, 200, 4}, .operation = Id(4)});
    Repeat(UpdateUserData{{TextMap{{"league", "3"}}}, 0, CountMap{{"coin", -10}}, Id(5)});
    Repeat(SetDisplayName{"Annie", 100, Id(6)});
    EXPECT_EQ(server.Wallet(id), (Wallet{740, 70}));
    EXPECT_EQ(server.Skin(id, "maid")->cards, 8);
    EXPECT_EQ(server.Skin(id, "maid")->level, 2);

    // Without an id, or under a new one, each call counts.
    ann.Must(AddCurrency{{"CO", 1}});
    ann.Must(AddCurrency{{"CO", 1}});
    ann.Must(AddCurrency{{"CO", 1, SECOND}});
    EXPECT_EQ(server.Wallet(id).coins, 743);
}

TEST_F(Once, ARepeatWithOtherContentsOrABadIdIsRefused) {
    ann.Must(AddCurrency{{"CO", 100, FIRST}});
    EXPECT_EQ(ann.ErrorOf(AddCurrency{{"CO", 200, FIRST}}), INVALID_REQUEST);
    EXPECT_EQ(ann.ErrorOf(AddCurrency{{"CO", 1, "short"}}), INVALID_REQUEST);
    EXPECT_EQ(ann.ErrorOf(AddCurrency{{"CO", 1, std::string(65, 'a')}}), INVALID_REQUEST);

    // An id names one call, whichever it was.
    EXPECT_TRUE(
        ann.Must(RunFunction<AddSkin>{.parameters = {CountMap{{"coin", 5}}}, .operation = FIRST}).error.has_value());
    EXPECT_EQ(server.Wallet(id).coins, 100);

    // A refusal changed nothing, so a repeat of it is carried out as if new.
    EXPECT_EQ(ann.ErrorOf(SubtractCurrency{{"CO", 150, SECOND}}), INSUFFICIENT_FUNDS);
    ann.Must(AddCurrency{{"CO", 100}});
    EXPECT_EQ(ann.Must(SubtractCurrency{{"CO", 150, SECOND}}).balance, 50);
}

TEST_F(Once, AnotherPlayersIdIsTheirsAlone) {
    BackendCaller bob{server.Access()};
    const std::string bobId = bob.Join("ZOT-bob");
    ann.Must(AddCurrency{{"CO", 100, FIRST}});
    EXPECT_EQ(bob.Must(AddCurrency{{"CO", 7, FIRST}}).balance, 7);
    EXPECT_EQ(server.Wallet(id).coins, 100);
    EXPECT_EQ(server.Wallet(bobId).coins, 7);
}

// The running counts of what players keep, which the forgetting of answers must take from as it goes, match a count of
// what is kept. The players here keep no user data.
void ExpectCountsTrue(TestServer& server) {
    server.Desk().Database().Transact([](server::Transaction& db) {
        for (const std::string& player : server::AllPlayers(db)) {
            const server::Row kept =
                db.Query("SELECT count(*), coalesce(sum(bytes), 0) FROM operations WHERE scope = ?", player).at(0);
            EXPECT_EQ(server::ReadDataUse(db, player).answers, kept.Long(0));
            EXPECT_EQ(server::ReadDataUse(db, player).player, kept.Long(1));
        }
        const int64_t all =
            db.Query("SELECT coalesce(sum(bytes), 0) FROM operations WHERE scope IN (SELECT id FROM players)")
                .at(0)
                .Long(0);
        EXPECT_EQ(server::ReadDataUse(db, std::nullopt).all, all);
    });
}

TEST_F(Once, AnIdIsKeptForItsDaysAndThenForgotten) {
    const DateTime start = DateTime::UtcNow();
    ann.Must(AddCurrency{{"CO", 100, FIRST}});
    server.Clock(start.AddDays(server::BackendLimits{}.operations.days - 1));
    ann.Must(AddCurrency{{"CO", 100, SECOND}});
    ann.Must(AddCurrency{{"CO", 100, FIRST}});
    EXPECT_EQ(server.Wallet(id).coins, 200);

    // Each new id clears out some that are older than that.
    server.Clock(start.AddDays(server::BackendLimits{}.operations.days + 1));
    ann.Join("ZOT-ann");  // the ticket has run out too
    ann.Must(AddCurrency{{"CO", 1, Id(1)}});
    ExpectCountsTrue(server);
    ann.Must(AddCurrency{{"CO", 100, FIRST}});
    EXPECT_EQ(server.Wallet(id).coins, 301);
}

int64_t KeptIds(TestServer& server) {
    return server.Desk().Database().Transact(
        [](server::Transaction& db) { return db.Query("SELECT count(*) FROM operations").at(0).Long(0); });
}

TEST_F(Once, ACallThatChangesNothingKeepsNoId) {
    server.Wallet(id, {100, 0});
    ann.Must(UpdateUserData{{TextMap{{"league", "3"}}}, 0, {}, Id(1)});
    ann.Must(SetDisplayName{"Annie", 10, Id(2)});
    EXPECT_EQ(KeptIds(server), 2);
    for (int call = 0; call < 20; ++call) {
        ann.Must(UpdateUserData{{TextMap{}}, std::nullopt, {}, Id(10 + call)});
        ann.Must(UpdateUserData{{TextMap{{"league", "3"}}}, 1, {}, Id(100 + call)});
        ann.Must(AddCurrency{{"CO", 0, Id(200 + call)}});
        ann.Must(SetDisplayName{"Annie", 10, Id(300 + call)});
        ann.Must(RunFunction<AddSkin>{.parameters = {CountMap{}}, .operation = Id(400 + call)});
    }
    EXPECT_EQ(KeptIds(server), 2);
    EXPECT_EQ(server.Wallet(id).coins, 90);
}

TEST_F(Once, AnAccountKeepsOnlyItsNewestIds) {
    // Numbered down, so that the ids sort in the reverse of the calls' order, as the game's random ones sort in none.
    const auto callId = [](int call) { return Id(1'000'000 - call); };
    BackendCaller bob{server.Access()};
    bob.Join("ZOT-bob");
    server.Clock(DateTime::UtcNow().AddDays(8));  // established, so that only the count bounds their ids
    bob.Must(AddCurrency{{"CO", 1, FIRST}});
    const int64_t bound = server::BackendLimits{}.operationsPerAccount;
    for (int call = 0; call < bound; ++call) ann.Must(AddCurrency{{"CO", 1, callId(call)}});
    EXPECT_EQ(KeptIds(server), bound + 1);  // none forgotten before the bound is reached
    const int64_t sent = bound + 10;
    for (int call = bound; call < sent; ++call) ann.Must(AddCurrency{{"CO", 1, callId(call)}});
    // Past it, the oldest are forgotten some at a time, never below fifteen sixteenths of it.
    EXPECT_LE(KeptIds(server), bound + 1);
    EXPECT_GE(KeptIds(server), bound * 15 / 16 + 1);
    ExpectCountsTrue(server);

    // The newest is still answered from the store.
    ann.Must(AddCurrency{{"CO", 1, callId(static_cast<int>(sent) - 1)}});
    EXPECT_EQ(server.Wallet(id).coins, sent);
    ann.Must(AddCurrency{{"CO", 1, callId(0)}});  // the oldest was forgotten
    EXPECT_EQ(server.Wallet(id).coins, sent + 1);
    EXPECT_EQ(bob.Must(AddCurrency{{"CO", 1, FIRST}}).balance, 1);  // and nobody else's
}

std::string MakerCall(const TestServer& server, const std::string& function, const std::string& request) {
    const ServerAccess& access = server.Access();
    const std::string form = EncodeMakerForm({"brimbo", function, request}, access.passPhrase);
    const std::string blob =
        HttpClient().Send({.url = access.makerUrl, .body = form, .trustedCertificate = access.certificate}).body;
    return std::string(WithoutZeroFill(OpenBlob(blob, access.passPhrase).value_or(blob)));
}

// The answer is kept in the transaction that acted, or the call is undone: a server that failed in between (here the
// database refuses to keep the answer) must not have acted unrecorded, for a retry would act again.
TEST_F(Once, ACallWhoseAnswerCannotBeKeptIsUndone) {
    server.Wallet(id, {1000, 100});
    server.GiveSkin(id, {"maid", 1, 10});
    const std::string mail = server.Desk().SendMail(server::PlayerCode{id}, {.coins = 500});
    const auto refuseAnswers = [&](bool refuse) {
        server.Desk().Database().Transact([&](server::Transaction& db) {
            if (!refuse) return db.Run("DROP TRIGGER lost");
            return db.Run("CREATE TRIGGER lost BEFORE INSERT ON operations BEGIN SELECT RAISE(ABORT, 'lost'); END");
        });
    };
    const std::vector<std::function<std::optional<BACKEND_ERROR>(const std::string&)>> calls{
        [&](const std::string& op) {
            return ann.ErrorOf(AddCurrency{{"CO", 100, op}});
        },
        [&](const std::string& op) {
            return ann.ErrorOf(SubtractCurrency{{"GE", 30, op}});
        },
        [&](const std::string& op) {
            return ann.ErrorOf(RunFunction<AddSkin>{.parameters = {CountMap{{"maid", 2}}}, .operation = op});
        },
        [&](const std::string& op) {
            return ann.ErrorOf(RunFunction<UpgradeSkin>{.parameters = {"maid", 1, 200, 4}, .operation = op});
        },
        [&](const std::string& op) {
            return ann.ErrorOf(UpdateUserData{{TextMap{{"league", "3"}}}, std::nullopt, CountMap{{"coin", -50}}, op});
        },
        [&](const std::string& op) {
            return ann.ErrorOf(SetDisplayName{"Annie", 100, op});
        },
    };
    for (size_t call = 0; call < calls.size(); ++call) {
        SCOPED_TRACE(call);
        refuseAnswers(true);
        EXPECT_EQ(calls[call](Id(static_cast<int>(call))), SERVER_FAILURE);
        refuseAnswers(false);
        EXPECT_EQ(server.Wallet(id), (Wallet{1000, 100}));
        EXPECT_EQ(server.Skin(id, "maid")->cards, 10);
        EXPECT_TRUE(server.UserData(id).empty());
        EXPECT_EQ(ann.Must(SignInWithCustomId{{"ZOT-ann"}}).payload->profile->displayName, "");
        EXPECT_EQ(server.Desk().Database().Transact([&](server::Transaction& db) { return ReadMail(db, id).size(); }),
                  1);
    }
    refuseAnswers(true);
    const std::string remove = fmt::format(R"({{"mailId":["{}"],"operation":"{}"}})", mail, Id(100));
    EXPECT_EQ(MakerCall(server, "deleteMail", remove), "the server could not carry out the request");
    refuseAnswers(false);
    EXPECT_EQ(server.Wallet(id), (Wallet{1000, 100}));
    EXPECT_EQ(server.Desk().Database().Transact([&](server::Transaction& db) { return ReadMail(db, id).size(); }), 1);
}

TEST_F(Once, TheMakersHandOverIsAnsweredAgainAsItWasFirst) {
    const std::string mail = server.Desk().SendMail(server::PlayerCode{id}, {.coins = 500});
    server.Desk().AddCoupon({.code = "KICKOFF"}, {.gems = 5});
    const std::string remove = fmt::format(R"({{"mailId":["{}"],"operation":"{}"}})", mail, FIRST);
    const std::string redeem = fmt::format(R"({{"userId":"{}","coupon":"KICKOFF","operation":"{}"}})", id, FIRST);
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(MakerCall(server, "deleteMail", remove), R"({"success":true})");
        EXPECT_EQ(MakerCall(server, "confirmCoupon", redeem), R"({"success":true,"detail":0,"item":{"gem":5}})");
    }
    const std::string other = fmt::format(R"({{"userId":"{}","coupon":"LAUNCH","operation":"{}"}})", id, FIRST);
    EXPECT_EQ(MakerCall(server, "confirmCoupon", other), "the operation was sent before with other contents");
    EXPECT_EQ(MakerCall(server, "confirmCoupon", fmt::format(R"({{"userId":"{}","coupon":"KICKOFF"}})", id)),
              R"({"success":false,"detail":1})");
}

}  // namespace
}  // namespace brimbo::backend
