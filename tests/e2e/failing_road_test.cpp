// Each request of a new player's road fails in turn, or is carried out and its answer lost. They must end up with all
// that they have when nothing goes wrong.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/data_node.h"
#include "e2e/new_player_road.h"
#include "foundation/profile/user_manager.h"
#include "scenario/child_process.h"
#include "server/store/gifts.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

/// The requests are dealt out over this many tests, which can run side by side.
constexpr int HANDS = 6;

struct Walk {
    std::vector<std::string> requests;
    Json possessions;
};

Json Possessions(TestServer& server) {
    const std::string& player = ServerManager::UserID();
    Json all = {{"wallet", {server.Wallet(player).coins, server.Wallet(player).gems}},
                {"shown", {UserManager::GetCoin(COIN_TYPE::DEFAULT), UserManager::GetCoin(COIN_TYPE::SPECIAL)}}};
    for (const auto& [key, value] : server.UserData(player)) all["profile"][key] = value;
    all["profile"]["etc"] = Json::parse(server.UserData(player)["etc"]);
    all["profile"]["etc"].erase("session_code");  // the time of the sign-in
    server.Desk().Database().Transact([&](server::Transaction& db) {
        all["accounts"] = AllPlayers(db).size();
        all["name"] = ReadDisplayName(db, player);
        all["mail"] = ReadMail(db, player).size();
        for (const server::OwnedSkin& skin : ReadSkins(db, player)) all["skins"][skin.id] = {skin.level, skin.cards};
    });
    return all;
}

/// Does something to the request of that number; 1 is the first.
using Mishap = void (TestServer::*)(int nth);

/// In a process of its own, with that befalling those requests. Nothing when the player did not get through.
std::optional<Walk> WalkWith(const std::vector<int>& requests, Mishap mishap = &TestServer::FailRequest) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "walk.json";
    ChildProcess player([&] {
        Log::Threshold(Log::Level::ERROR);
        int faults = 0;
        const Log::Listener counter([&](Log::Level level, std::string_view) { faults += level == Log::Level::FAULT; });
        FrontEnd game(NewPlayerDevice());
        for (const int request : requests) (game.server.*mishap)(request);
        WalkNewPlayerRoad(game);
        File::Write(file, Json{{"requests", game.server.Calls()}, {"possessions", Possessions(game.server)}}.dump());
        return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    if (player.Wait() != EXIT_SUCCESS) return std::nullopt;
    const Json walk = Json::parse(File::Read(file).value());
    return Walk{walk["requests"], walk["possessions"]};
}

void ExpectSameEnd(const Walk& smooth, const std::vector<int>& requests, Mishap mishap = &TestServer::FailRequest) {
    const std::optional<Walk> walk = WalkWith(requests, mishap);
    if (!walk) FAIL() << "the player did not get through";
    EXPECT_GE(walk->requests.size(), smooth.requests.size());
    EXPECT_EQ(Json::diff(smooth.possessions, walk->possessions).dump(), "[]") << smooth.possessions.dump();
}

using FailingRoad = testing::TestWithParam<int>;

TEST_P(FailingRoad, EndsTheSameWhicheverRequestFails) {
    const Walk smooth = WalkWith({}).value();
    for (int request = 1 + GetParam(); request <= std::ssize(smooth.requests); request += HANDS) {
        SCOPED_TRACE(fmt::format("request {}, {}", request, smooth.requests[request - 1]));
        ExpectSameEnd(smooth, {request});
    }
}

INSTANTIATE_TEST_SUITE_P(Hand, FailingRoad, testing::Range(0, HANDS));

// The player presses OK, or does again what offered no retry: nothing may be paid or charged twice.
using LostAnswerRoad = testing::TestWithParam<int>;

TEST_P(LostAnswerRoad, EndsTheSameWhicheverAnswerIsLost) {
    const Walk smooth = WalkWith({}).value();
    for (int request = 1 + GetParam(); request <= std::ssize(smooth.requests); request += HANDS) {
        SCOPED_TRACE(fmt::format("request {}, {}", request, smooth.requests[request - 1]));
        ExpectSameEnd(smooth, {request}, &TestServer::LoseAnswer);
    }
}

INSTANTIATE_TEST_SUITE_P(Hand, LostAnswerRoad, testing::Range(0, HANDS));

TEST(RoughRoad, EndsTheSameWhenEveryOtherRequestFails) {
    const Walk smooth = WalkWith({}).value();
    std::vector<int> failing(smooth.requests.size());
    for (int request = 0; request < std::ssize(failing); ++request) failing[request] = 1 + 2 * request;
    ExpectSameEnd(smooth, failing);
}

}  // namespace
}  // namespace brimbo
