#include "scenario/honest_room_player.h"

#include <algorithm>

#include "scenario/measuring.h"
#include "scenario/room_tickets.h"

namespace brimbo {

HonestRoomPlayer::HonestRoomPlayer(UdpAddress server, Manners manners)
    : _server(server),
      _manners(std::move(manners)),
      _host(_manners.from, MOST_VISITS, RoomLimits::SERVER_MESSAGE_BYTES) {}

const HonestRoomPlayer::Visit& HonestRoomPlayer::Dial(Ask ask, const std::string& ticket) {
    const UdpHost::Peer peer = _host.Connect(_server);
    _tickets[peer] = ticket;
    return _visits[peer] = {std::move(ask)};
}

void HonestRoomPlayer::Step(int milliseconds) {
    _host.Service(milliseconds, *this);
}

const HonestRoomPlayer::Visit& HonestRoomPlayer::Go(Ask ask, const std::string& ticket, double patience) {
    const Visit& visit = Dial(std::move(ask), ticket);
    const double start = ProgramSeconds();
    while (!Over(visit) && ProgramSeconds() < start + patience) Step(1);
    return visit;
}

// In a room, gone, or refused what it asked for; a refused random join goes on to make a room.
bool HonestRoomPlayer::Over(const Visit& visit) {
    const bool refused = visit.answeredAt && !visit.joined && visit.ask.kind != Ask::RANDOM;
    return visit.step == STEP::IN_ROOM || visit.step == STEP::GONE || refused;
}

void HonestRoomPlayer::Leave(const Visit& visit) {
    const auto entry = std::ranges::find_if(_visits, [&](const auto& each) { return &each.second == &visit; });
    if (entry->second.step != STEP::GONE) _host.Drop(entry->first);
    _tickets.erase(entry->first);
    _visits.erase(entry);
    _host.Flush();
}

void HonestRoomPlayer::LeaveAll() {
    while (!_visits.empty()) Leave(_visits.begin()->second);
}

bool HonestRoomPlayer::InAnyRoom() const {
    return std::ranges::any_of(_visits, [](const auto& each) { return each.second.step == STEP::IN_ROOM; });
}

void HonestRoomPlayer::OnConnected(UdpHost::Peer peer) {
    if (!_visits.contains(peer)) return;
    _visits[peer].step = STEP::GREETING;
    Send(peer, msg::Hello{.gameVersion = _manners.gameVersion, .ticket = TicketBytes(_tickets[peer])});
}

void HonestRoomPlayer::OnPacket(UdpHost::Peer peer, PacketView packet) {
    if (!_visits.contains(peer)) return;
    Visit& visit = _visits[peer];
    const auto body = msg::DecodeFromServer(packet).body;
    if (std::holds_alternative<msg::Welcome>(body)) {
        visit.step = STEP::ASKING;
        visit.askedAt = ProgramSeconds();
        Send(peer, Request(visit.ask));
    } else if (const auto* failed = std::get_if<msg::JoinFailed>(&body)) {
        if (!visit.answeredAt) visit.answeredAt = ProgramSeconds();
        if (failed->attempt == msg::Attempt::JOIN_RANDOM) Send(peer, Request({Ask::CREATE}));
    } else if (const auto* joined = std::get_if<msg::Joined>(&body)) {
        if (!visit.answeredAt) visit.answeredAt = ProgramSeconds();
        visit.joined = *joined;
        visit.step = STEP::IN_ROOM;
    }
}

void HonestRoomPlayer::OnDisconnected(UdpHost::Peer peer) {
    if (const auto visit = _visits.find(peer); visit != _visits.end()) visit->second.step = STEP::GONE;
}

void HonestRoomPlayer::Send(UdpHost::Peer peer, const msg::FromClient& message) {
    _host.Send(peer, msg::Encode(message), Delivery::RELIABLE);
}

msg::FromClient HonestRoomPlayer::Request(const Ask& ask) const {
    switch (ask.kind) {
        case Ask::RANDOM: return msg::JoinRandomRoom{_manners.nickname, _manners.lookingFor};
        case Ask::JOIN: return msg::JoinRoom{_manners.nickname, ask.name};
        case Ask::CREATE: break;
    }
    RoomOptions options = _manners.room;
    options.visible = ask.name.empty();
    return msg::CreateRoom{_manners.nickname, ask.name, options};
}

}  // namespace brimbo
