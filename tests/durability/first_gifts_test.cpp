// A new player's first coins and gems, and the hot hour's coins: the answer to a grant is lost, or the save after them
// fails, and the player quits instead of pressing OK. The next start pays none of them again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/data_node.h"
#include "base/file.h"
#include "engine/scene/world.h"
#include "foundation/tables/data_manager.h"
#include "scenario/child_process.h"
#include "scenario/front_end.h"
#include "scenario/user.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

/// In Japan, at an hour that pays: three gifts to collect.
constexpr int HOT_HOUR = 3;

/// The mishap befalls the request of that number, 1 being the first; none when 0.
struct Mishap {
    void (TestServer::*befall)(int nth) = nullptr;
    int request = 0;
};

struct Life {
    std::vector<std::string> calls;
    int coins = 0;
    int gems = 0;
    bool quit = false;
};

/// One start of the game on the files in `folder`: a new player's first, or their next. They quit at a failure.
Life Live(const std::filesystem::path& folder, Mishap mishap) {
    ChildProcess process([&] {
        SandboxOptions device;
        device.settings.device.locale = Locale::Parse("ja_JP");
        device.home = folder / "game";
        FrontEnd game(device, folder / "server");
        game.server.Clock(FrontEnd::START.Date().AddHours(HOT_HOUR));
        if (mishap.befall) (game.server.*mishap.befall)(mishap.request);
        LaunchToFirstQuestion();
        if (User::Find("NewStart")) StartAsGuest();
        Json life = {{"quit", Says("network_error")}};
        if (life["quit"]) User::Click("OkCancelUI/Cancel");
        life["calls"] = game.server.Calls();
        const server::Wallet wallet = game.server.Wallet(ServerManager::UserID());
        life["wallet"] = {wallet.coins, wallet.gems};
        File::Write(folder / "life.json", life.dump());
        return EXIT_SUCCESS;
    });
    if (process.Wait() != EXIT_SUCCESS) throw std::runtime_error("the game failed");
    const Json life = Json::parse(File::Read(folder / "life.json").value());
    return {life["calls"], life["wallet"][0], life["wallet"][1], life["quit"]};
}

/// The numbers of the lobby's requests that pay or save, 1 being the first request of the start.
std::vector<int> LobbyGifts(const std::vector<std::string>& calls) {
    std::vector<int> numbers;
    const auto lobby = std::ranges::find(calls, "GetInventory");
    for (auto call = lobby; call != calls.end(); ++call) {
        if (call != lobby && *call != "maker") numbers.push_back(static_cast<int>(call - calls.begin() + 1));
    }
    return numbers;
}

TEST(FirstGifts, ArePaidOnceWhenThePlayerQuitsAtAnyOfTheirRequests) {
    const TemporaryFolder smoothFolder;
    const Life smooth = Live(smoothFolder.Path(), {});
    ASSERT_FALSE(smooth.quit);
    // The hot hour's coins, the first coins, the gems of Japan, and the save after them.
    const std::vector<int> requests = LobbyGifts(smooth.calls);
    ASSERT_GE(requests.size(), 4);
    for (const int request : requests) {
        for (const auto befall : {&TestServer::LoseAnswer, &TestServer::FailRequest}) {
            SCOPED_TRACE(fmt::format("request {}, {}", request, befall == &TestServer::LoseAnswer ? "lost" : "failed"));
            const TemporaryFolder folder;
            ASSERT_TRUE(Live(folder.Path(), {befall, request}).quit);
            const Life next = Live(folder.Path(), {});
            EXPECT_FALSE(next.quit);
            EXPECT_EQ(std::pair(next.coins, next.gems), std::pair(smooth.coins, smooth.gems));
        }
    }
}

}  // namespace
}  // namespace brimbo
