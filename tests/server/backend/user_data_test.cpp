// A player's user data is written as a change of the version that it was read at; see UpdateUserData.
#include <gtest/gtest.h>

#include <thread>

#include "protocol/backend/data_calls.h"
#include "protocol/backend/economy_calls.h"
#include "scenario/backend_caller.h"
#include "scenario/test_server.h"

namespace brimbo::backend {
namespace {

using enum BACKEND_ERROR;
using server::Wallet;

UpdateUserData Write(TextMap entries, std::optional<int64_t> basedOn, CountMap currencies = {}) {
    return {{std::move(entries)}, basedOn, currencies.empty() ? std::nullopt : std::optional(currencies), {}};
}

struct UserDataTest : testing::Test {
    TestServer server;
    BackendCaller ann{server.Access()};
    std::string id = ann.Join("ZOT-ann");
};

TEST_F(UserDataTest, AWriteIsAppliedOnlyOnTheVersionThatItWasBasedOn) {
    EXPECT_EQ(ann.Must(SignInWithCustomId{{"ZOT-ann"}}).payload->dataVersion, 0);
    EXPECT_EQ(ann.Must(Write({{"league", "100"}}, 0)).version, 1);
    EXPECT_EQ(ann.ErrorOf(Write({{"league", "500"}, {"skin1", "maid"}}, 0)), DATA_CHANGED);
    EXPECT_EQ(ann.ErrorOf(Write({{"league", "100"}}, 7)), DATA_CHANGED);  // even when it would change nothing
    EXPECT_EQ(ann.Must(GetUserData{}).data, (TextMap{{"league", "100"}}));

    // What changes no value keeps the version, so that another game's write based on it still counts.
    EXPECT_EQ(ann.Must(Write({{"league", "100"}}, 1)).version, 1);
    EXPECT_EQ(ann.Must(Write({}, 1)).version, 1);
    EXPECT_EQ(ann.Must(Write({{"league", "200"}}, 1)).version, 2);

    // A game from before versions writes whatever the data is at.
    EXPECT_EQ(ann.Must(Write({{"skin1", "maid"}}, std::nullopt)).version, 3);
    const UserData read = ann.Must(GetUserData{});
    EXPECT_EQ(read.version, 3);
    EXPECT_EQ(read.data, (TextMap{{"league", "200"}, {"skin1", "maid"}}));
    EXPECT_EQ(ann.Must(SignInWithCustomId{{"ZOT-ann"}}).payload->dataVersion, 3);
}

TEST_F(UserDataTest, APurchaseAndItsPriceCountTogetherOrNotAtAll) {
    server.Wallet(id, {500, 20});
    const DataSaved bought = ann.Must(Write({{"staff", R"({"MOVE_SPEED":1})"}}, 0, {{COIN_KEY, -300}}));
    EXPECT_EQ(bought.currencies, (CountMap{{COIN_KEY, 200}, {GEM_KEY, 20}}));
    EXPECT_EQ(ann.ErrorOf(Write({{"staff", R"({"MOVE_SPEED":2})"}}, 1, {{COIN_KEY, -300}})), INSUFFICIENT_FUNDS);
    EXPECT_EQ(ann.ErrorOf(Write({{"staff", R"({"MOVE_SPEED":2})"}}, 0, {{GEM_KEY, -5}})), DATA_CHANGED);
    EXPECT_EQ(ann.ErrorOf(Write({{"etc", "{}"}}, 1, {{"maid", 3}})), INVALID_REQUEST);
    EXPECT_EQ(ann.Must(GetUserData{}).data, (TextMap{{"staff", R"({"MOVE_SPEED":1})"}}));
    EXPECT_EQ(server.Wallet(id), (Wallet{200, 20}));

    // A match's result and its reward.
    EXPECT_EQ(ann.Must(Write({{"league", "100"}}, 1, {{COIN_KEY, 50}})).currencies->at(COIN_KEY), 250);
}

// Two games on one account, each with a ticket of its own, buy at once on the data as both read it: one purchase is
// applied with its price, and the other is refused and costs nothing.
TEST_F(UserDataTest, OfTwoGamesThatBuyAtOnceOnlyOneIsApplied) {
    constexpr int ROUNDS = 20;
    server.Wallet(id, {100'000, 0});
    BackendCaller other{server.Access()};
    other.Must(SignInWithCustomId{{"ZOT-ann"}});
    int paid = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const int64_t version = ann.Must(GetUserData{}).version;
        const std::string value = std::to_string(round);
        std::optional<BACKEND_ERROR> first;
        std::optional<BACKEND_ERROR> second;
        {
            const std::jthread buying([&] {
                first = ann.ErrorOf(Write({{"staff", value}}, version, {{COIN_KEY, -1}}));
            });
            second = other.ErrorOf(Write({{"etc", value}}, version, {{COIN_KEY, -100}}));
        }
        ASSERT_NE(first.has_value(), second.has_value()) << round;
        EXPECT_EQ(first ? first : second, DATA_CHANGED);
        paid += first ? 100 : 1;
    }
    EXPECT_EQ(server.Wallet(id).coins, 100'000 - paid);
    EXPECT_EQ(ann.Must(GetUserData{}).version, ROUNDS);
}

}  // namespace
}  // namespace brimbo::backend
