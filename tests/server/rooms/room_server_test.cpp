// The room server as players reach it: over UDP, with tickets from the real backend, under the limits it was given.
#include <gtest/gtest.h>

#include "base/file.h"
#include "protocol/backend/account_calls.h"
#include "protocol/cipher/secrets.h"
#include "protocol/rooms/room_messages.h"
#include "protocol/rooms/udp_host.h"
#include "scenario/backend_caller.h"
#include "scenario/measuring.h"
#include "scenario/server_process.h"
#include "server/game_server.h"

namespace brimbo {
namespace {

constexpr double PATIENCE_SECONDS = 5;

UdpAddress RoomsOf(const ServerAccess& access) {
    const size_t colon = access.rooms.rfind(':');
    return *UdpAddress::Resolve(access.rooms.substr(0, colon),
                                static_cast<uint16_t>(std::stoi(access.rooms.substr(colon + 1))));
}

/// A guest account that goes the game's way into a room of its own: a ticket from the backend, a connection from the
/// same address, a greeting and a request.
class Visitor final : UdpHost::Listener {
public:
    explicit Visitor(const ServerAccess& access) : _caller(access), _rooms(RoomsOf(access)) {
        _caller.Join(std::string(backend::GUEST_ID_PREFIX) + SecureRandomHex(8));
    }

    /// The room's name, "refused" and the code, "no ticket", or "dropped".
    std::string MakeRoom() {
        const auto pass = _caller.Try(backend::GetRoomTicket{});
        if (!std::holds_alternative<backend::RoomPass>(pass)) return "no ticket";
        _ticket = std::get<backend::RoomPass>(pass).ticket;
        _answer.clear();
        const UdpHost::Peer peer = _host.Connect(_rooms);
        for (const Stopwatch wait; _answer.empty() && wait.Seconds() < PATIENCE_SECONDS;) _host.Service(10, *this);
        _host.Drop(peer);
        _host.Flush();
        return _answer.empty() ? "unanswered" : _answer;
    }

private:
    void Send(UdpHost::Peer peer, const msg::FromClient& message) {
        _host.Send(peer, msg::Encode(message), Delivery::RELIABLE);
    }

    void OnConnected(UdpHost::Peer peer) override {
        Send(peer, msg::Hello{.gameVersion = "1.3.2", .ticket = {_ticket.begin(), _ticket.end()}});
        Send(peer, msg::CreateRoom{"visitor", "", {.maxPlayers = 2, .emptyRoomMilliseconds = 5}});
    }

    void OnPacket(UdpHost::Peer, PacketView packet) override {
        const auto body = msg::DecodeFromServer(packet).body;
        if (const auto* joined = std::get_if<msg::Joined>(&body)) _answer = joined->name;
        if (const auto* failed = std::get_if<msg::JoinFailed>(&body)) {
            _answer = "refused " + std::to_string(static_cast<int>(failed->failure.code));
        }
    }

    void OnDisconnected(UdpHost::Peer) override {
        if (_answer.empty()) _answer = "dropped";
    }

    BackendCaller _caller;
    UdpAddress _rooms;
    UdpHost _host{std::nullopt, 1, RoomLimits::SERVER_MESSAGE_BYTES};
    std::string _ticket;
    std::string _answer;
};

std::string Refused(RoomError code) {
    return "refused " + std::to_string(static_cast<int>(code));
}

// A room made, or the refusal of the last of `rooms` made one after another by one visitor.
std::string LastOf(Visitor& visitor, int rooms) {
    std::string answer;
    for (int room = 0; room < rooms && (room == 0 || answer.starts_with("#")); ++room) answer = visitor.MakeRoom();
    return answer;
}

server::ServerOptions OptionsIn(const TemporaryFolder& home, const server::ServerLimits& limits) {
    return {.home = home.Path(), .limits = limits};
}

// What the operator sets reaches the rooms and the backend's tickets of the running server.
TEST(RoomServer, KeepsTheLimitsThatTheServerWasGiven) {
    const TemporaryFolder home;
    server::ServerLimits limits;
    limits.backend.newAccounts.burst = 10;
    limits.rooms.roomsPerAccount = {.burst = 1, .every = TICKS_PER_DAY};
    const server::GameServer server(OptionsIn(home, limits));
    Visitor visitor(server.Access());
    EXPECT_EQ(LastOf(visitor, 2), Refused(RoomError::TOO_MANY_ROOMS));

    limits.rooms.roomsPerAccount = server::RoomServerLimits{}.roomsPerAccount;
    limits.rooms.tickets.perAccount = {.burst = 2, .every = TICKS_PER_DAY};
    const TemporaryFolder otherHome;
    const server::GameServer other(OptionsIn(otherHome, limits));
    Visitor another(other.Access());
    EXPECT_EQ(LastOf(another, 3), "no ticket");
}

// Its one player starts and cancels searches as often as they like, and is never told to wait.
TEST(RoomServer, TheServerInsideTheGameLetsItsPlayerMakeRoomsWithoutEnd) {
    const TemporaryFolder home;
    const server::GameServer server(OptionsIn(home, server::ServerLimits::ForOnePlayer()));
    Visitor player(server.Access());
    constexpr int MORE_THAN_ANY_BURST = 25;
    EXPECT_TRUE(LastOf(player, MORE_THAN_ANY_BURST).starts_with("#"));
}

TEST(RoomServer, ServeTakesTheNumberOfNewRoomsFromItsCommandLine) {
    const TemporaryFolder home;
    const ServerProcess server(home.Path(), "127.0.0.1", {"--new-rooms", "1"});
    Visitor first(server.Access());
    Visitor second(server.Access());
    EXPECT_TRUE(first.MakeRoom().starts_with("#"));
    EXPECT_EQ(second.MakeRoom(), Refused(RoomError::TOO_MANY_ROOMS));
}

}  // namespace
}  // namespace brimbo
