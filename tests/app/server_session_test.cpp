/*
 * Starts the game against its own local server or a friend's and checks which account it ends up
 * with. Launch plays one whole start in a child process and hands back the coin balance, so state
 * passes from one launch to the next only outside that process, in the home folder and on the
 * server.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/profile/user_manager.h"
#include "online/rooms/room_client.h"
#include "scenario/frames.h"
#include "scenario/online_sandbox.h"
#include "scenario/server_process.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

// One launch of the game, which signs in, earns a coin and reaches the rooms. Exits with its balance.
int Launch(const SandboxOptions& options) {
    // The balance travels as an exit status, which holds 8 bits, so it has to stay below 256. A
    // launch that never reaches the rooms gives 0, which no test expects.
    return ChildProcess([&] {
               const StartedSandbox game(options);
               if (ServerManager::LoadAccount()) {
                   ServerManager::AutoLogin(nullptr);
                   AwaitAnswers();
               } else {
                   SignInAsGuest();
               }
               ServerManager::AddCurrency(COIN_TYPE::DEFAULT, 1, nullptr);
               AwaitAnswers();
               std::optional<std::string> ticket;
               ServerManager::GetRoomTicket([&](std::optional<std::string> given, auto) { ticket = std::move(given); });
               // The ticket is set by the callback, so the answer must arrive before Connect reads
               // it.
               AwaitAnswers();
               RoomClient::Connect("1.3.2", ticket.value_or(""));
               return RunUntilRealTime(RoomClient::IsConnected) ? UserManager::GetCoin(COIN_TYPE::DEFAULT) : 0;
           })
        .Wait();
}

// Each launch adds one coin, so the balance tells how often that account has been used. The home
// account goes on from 3 to 4 after the visit, and the friend's server counts its own 1 and 2.
TEST(ServerSession, AVisitToAFriendsServerLeavesTheGuestAccountAtHomeAlone) {
    const TemporaryFolder home;
    const TemporaryFolder friendsHome;
    const SandboxOptions alone{.home = home.Path(), .localServer = true};

    EXPECT_EQ(Launch(alone), 1);
    EXPECT_EQ(Launch(alone), 2);
    EXPECT_EQ(Launch(alone), 3);
    const ServerProcess friends(friendsHome.Path());
    EXPECT_EQ(Launch(OnServer(friends.Access(), alone)), 1);
    EXPECT_EQ(Launch(alone), 4);
    EXPECT_EQ(Launch(OnServer(friends.Access(), alone)), 2);
}

// Only its own player reaches the server inside the game, and they may start afresh as often as they like.
TEST(ServerSession, TheServerInsideTheGameLetsItsPlayerStartAfreshAgainAndAgain) {
    const TemporaryFolder home;
    const StartedSandbox game({.home = home.Path(), .localServer = true});
    std::set<std::string> players;
    for (int start = 0; start < 8; ++start) {
        AwaitSuccess("account", [](auto done) { ServerManager::Register(LOGIN_TYPE::CUSTOM, "", done); });
        players.insert(ServerManager::UserID());
    }
    // The set drops repeated IDs, so a size of 8 means that each start made a new player.
    EXPECT_EQ(players.size(), 8u);
}

}  // namespace
}  // namespace brimbo
