#include "scenario/room_pair.h"

#include <thread>

#include "online/rooms/udp_link.h"
#include "scenario/measuring.h"
#include "scenario/room_tickets.h"

namespace brimbo {
namespace {

constexpr double MEET_SECONDS = 10;
constexpr auto FRAME = std::chrono::milliseconds(1);

// A ticket for each of two new guests, who call from the usual address.
std::array<std::string, 2> TwoTickets(const ServerAccess& server) {
    const std::vector<std::string> tickets = GuestRoomTickets(server, 2);
    return {tickets[0], tickets[1]};
}

}  // namespace

RoomPair::RoomPair(const ServerAccess& server) : RoomPair(server.rooms, TwoTickets(server)) {}

RoomPair::RoomPair(const std::string& rooms, const std::array<std::string, 2>& tickets) {
    for (size_t i = 0; i < _sides.size(); ++i) {
        _sides[i].session.Listeners().Add(&_sides[i]);
        _sides[i].session.Connect(UdpConnector(rooms)(), "pair", tickets[i]);
    }
    const auto connected = [this] {
        return _sides[0].session.Connection().IsConnected() && _sides[1].session.Connection().IsConnected();
    };
    if (!Until(connected, MEET_SECONDS)) throw std::runtime_error("a pair never connected");
    _sides[0].session.CreateRoom("", {.maxPlayers = 2, .visible = false});
    if (!Until([this] { return _sides[0].session.InRoom(); }, MEET_SECONDS)) {
        throw std::runtime_error("the first of a pair got no room");
    }
    _sides[1].session.JoinRoom(_sides[0].session.CurrentRoom().Name());
    if (!Until([this] { return _sides[0].session.HasPeers() && _sides[1].session.HasPeers(); }, MEET_SECONDS)) {
        throw std::runtime_error("the second of a pair never joined the first");
    }
}

RoomPair::~RoomPair() {
    for (Side& side : _sides) side.session.Disconnect();
}

std::optional<double> RoomPair::Exchange(double limitSeconds) {
    const int word = ++_word;
    for (Side& side : _sides) side.session.CurrentRoom().SetLocalProperties({{WORD, word}});
    const Stopwatch clock;
    const auto heard = [&] { return _sides[0].heard == word && _sides[1].heard == word; };
    return Until(heard, limitSeconds) ? std::optional(clock.Seconds()) : std::nullopt;
}

bool RoomPair::Until(const std::function<bool()>& done, double limitSeconds) {
    const Stopwatch clock;
    for (Step(); !done(); Step()) {
        if (clock.Seconds() > limitSeconds) return false;
        std::this_thread::sleep_for(FRAME);
    }
    return true;
}

void RoomPair::Step() {
    for (Side& side : _sides) {
        side.session.Receive(std::chrono::duration<float>(FRAME).count());
        side.session.Send();
    }
}

}  // namespace brimbo
