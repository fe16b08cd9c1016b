/*
 * Sends economy calls from a signed-in client to a server that lives for one test, and checks what
 * they do to coins, gems and skins. The tests seed the books through the server object, act
 * through the caller and read the books back, so that a refusal is judged by its error and by what
 * it left unchanged. Bodies that the typed calls cannot express are posted as raw text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "protocol/backend/economy_calls.h"
#include "scenario/backend_caller.h"
#include "scenario/test_server.h"

namespace brimbo::backend {
namespace {

using enum BACKEND_ERROR;
using server::Wallet;

struct Economy : testing::Test {
    // A refusal by the function itself arrives inside the outcome, so Must lets it through and the
    // tests look at error and result.
    FunctionOutcome<Amounts> Grant(CountMap amounts) { return ann.Must(RunFunction<AddSkin>{{{std::move(amounts)}}}); }
    FunctionOutcome<UpgradedSkin> Upgrade(UpgradeSkin upgrade) { return ann.Must(RunFunction<UpgradeSkin>{upgrade}); }

    // The order matters: the caller needs the server's access, and the id needs the caller.
    // Destruction runs the other way, so the server goes last.
    TestServer server;
    BackendCaller ann{server.Access()};
    std::string id = ann.Join("ZOT-ann");
};

TEST_F(Economy, TheCatalogHasEighteenSkinsWithDistinctStats) {
    std::set<std::string> stats;
    for (const CatalogItem& item : ann.Must(GetCatalog{"real_2"}).items) {
        CountMap values = DecodeMessage<Amounts>(item.customData).amounts;
        EXPECT_LE(values["skill"], 85) << item.itemId << " could not pay for its skill at level 1";
        // Skins that differ only in these two values must not pass as distinct.
        values.erase("skill");
        values.erase("female");
        stats.insert(EncodeMessage(Amounts{values}));
    }
    EXPECT_EQ(stats.size(), 18);
    EXPECT_EQ(ann.ErrorOf(GetCatalog{"real_1"}), INVALID_REQUEST);
}

TEST_F(Economy, BalancesStayBetweenZeroAndTheLargestInt) {
    EXPECT_EQ(ann.Must(AddCurrency{{"CO", 100}}).balance, 100);
    EXPECT_EQ(ann.Must(AddCurrency{{"CO", 0}}).balance, 100);
    EXPECT_EQ(ann.Must(AddCurrency{{"GE", INT_MAX}}).balance, INT_MAX);

    EXPECT_EQ(ann.ErrorOf(AddCurrency{{"CO", -1}}), INVALID_REQUEST);
    // INT_MIN cannot be negated within an int, so subtracting it by adding its opposite would
    // overflow.
    EXPECT_EQ(ann.ErrorOf(SubtractCurrency{{"CO", INT_MIN}}), INVALID_REQUEST);
    EXPECT_EQ(ann.ErrorOf(SubtractCurrency{{"CO", 101}}), INSUFFICIENT_FUNDS);
    EXPECT_EQ(ann.ErrorOf(AddCurrency{{"GE", 1}}), INVALID_REQUEST);
    EXPECT_EQ(ann.ErrorOf(AddCurrency{{"XX", 1}}), INVALID_REQUEST);
    EXPECT_EQ(server.Wallet(id), (Wallet{100, INT_MAX}));
    EXPECT_EQ(ann.Must(SubtractCurrency{{"CO", 100}}).balance, 0);
}

TEST_F(Economy, AGrantIsAllOrNothingAndAnswersTotals) {
    server.Wallet(id, {50, 30});
    Grant({{"maid", 2}});
    // The answer holds the new totals and not the changes: 50 + 10 coins, 30 - 30 gems and 2 + 3
    // cards.
    EXPECT_EQ(Grant({{"maid", 3}, {"coin", 10}, {"gem", -30}}).result->amounts,
              (CountMap{{"coin", 60}, {"gem", 0}, {"maid", 5}}));

    // Each list has a part that would pass alone beside one that cannot: an unknown name, a
    // negative card count, 5 + INT_MAX cards, or a gem taken from none.
    for (const CountMap& bad : std::vector<CountMap>{{{"coin", 5}, {"maid", 1}, {"zebra", 1}},
                                                     {{"coin", 5}, {"maid", -1}},
                                                     {{"coin", 5}, {"maid", INT_MAX}},
                                                     {{"gem", -1}, {"maid", 1}}}) {
        const auto outcome = Grant(bad);
        EXPECT_TRUE(outcome.error && !outcome.result);
    }
    EXPECT_EQ(ann.ErrorOf(RunFunction<AddSkin>{{{{{"coin", 5}}}}, 12}), INVALID_REQUEST);
    EXPECT_EQ(server.Wallet(id), (Wallet{60, 0}));
    EXPECT_EQ(ann.Must(GetInventory{}).items.at(0).customData, (TextMap{{"cnt", "5"}, {"lv", "1"}}));
}

TEST_F(Economy, AnUpgradeChecksTheStoredLevelCardsAndCoins) {
    server.Wallet(id, {300, 0});
    server.GiveSkin(id, {"maid", 2, 9});
    for (const UpgradeSkin& bad : std::vector<UpgradeSkin>{{"sonic", 1, 0, 0},
                                                           {"maid", 1, 100, 4},
                                                           {"maid", 2, 301, 4},
                                                           {"maid", 2, 100, 10},
                                                           {"maid", 2, -100, 4},
                                                           {"maid", 2, 100, -4}}) {
        EXPECT_TRUE(Upgrade(bad).error);
    }
    const UpgradedSkin upgraded = Upgrade({"maid", 2, 100, 4}).result.value();
    EXPECT_EQ(std::tuple(upgraded.level, upgraded.count, upgraded.currency), std::tuple(3, 5, 200));
    // The request still says level 2 but the skin is now at 3; the 200 coins and 5 cards left
    // would have covered it.
    EXPECT_TRUE(Upgrade({"maid", 2, 100, 4}).error) << "a repeated request must not pay twice";
}

// Refusals and successes share commits here, so one's rollback must leave the others alone.
TEST_F(Economy, ConcurrentSpendersNeverOverdraw) {
    server.Wallet(id, {100, 0});
    // Eight devices try 25 times each, 200 in all, with 100 coins between them; exactly half can
    // succeed.
    std::atomic<int> bought = 0;
    std::vector<std::jthread> devices(8);
    for (std::jthread& device : devices) {
        device = std::jthread([&] {
            BackendCaller caller(server.Access());
            caller.Join("ZOT-ann");
            for (int i = 0; i < 25; ++i) {
                bought += !caller.Must(RunFunction<AddSkin>{{{{{"coin", -1}, {"maid", 1}}}}}).error;
                // The coin is valid but the unknown name refuses the whole grant; a coin that
                // stayed behind would pay for an extra card.
                caller.Must(RunFunction<AddSkin>{{{{{"coin", 1}, {"zebra", 1}}}}});
            }
        });
    }
    // Destroying a jthread joins it, so the numbers below are final.
    devices.clear();
    EXPECT_EQ(bought, 100);
    EXPECT_EQ(server.Wallet(id).coins, 0);
    EXPECT_EQ(server.Skin(id, "maid")->cards, 100);
}

TEST_F(Economy, MalformedRequestsAreAnsweredAndChangeNothing) {
    const std::string good = R"({"currency":"CO","amount":5})";
    // The amount 4294967301 is 2^32 + 5, which would pass for 5 if it were cut to 32 bits. The
    // zero byte stays in its string because the length 2 is given.
    for (const std::string& body : std::vector<std::string>{
             "", "[]", "null", good.substr(0, 20), good + std::string("\0x", 2), R"({"currency":"CO"})",
             R"({"currency":"CO","amount":"5"})", R"({"currency":"CO","amount":5.5})",
             R"({"currency":"CO","amount":4294967301})", "{\"currency\":\"\xff\",\"amount\":5}",
             R"({"currency":"CO","amount":)" + std::string(30000, '[') + std::string(30000, ']') + "}"}) {
        EXPECT_EQ(ann.Post("AddCurrency", body).status, 400) << body.substr(0, 60);
    }
    EXPECT_EQ(ann.Post("AddCurrency", good + std::string(1'000'000, ' ')).status, 413);
    BackendCaller flooder(server.Access());
    flooder.ticket = ann.ticket;
    for (int line = 0; line < 500; ++line) flooder.ticket += "\r\nFiller: " + std::string(1000, 'x');
    EXPECT_FALSE(flooder.Post("AddCurrency", good).Succeeded()) << "headers have a limit too";
    EXPECT_EQ(ann.Post("AddMoney", good).status, 400);
    EXPECT_EQ(ann.Post(std::string(7000, 'a'), good).status, 404);
    EXPECT_EQ(
        HttpClient().Send({.url = server.Access().makerUrl, .trustedCertificate = server.Access().certificate}).status,
        405);

    EXPECT_EQ(server.Wallet(id), Wallet());
    // The plain request still works, and version 1 shows that no refused one was counted as a
    // change.
    EXPECT_EQ(ann.Post("AddCurrency", good).body, R"({"balance":5,"booksVersion":1})");
}

}  // namespace
}  // namespace brimbo::backend
