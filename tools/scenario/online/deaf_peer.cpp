#include "scenario/online/deaf_peer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "protocol/rooms/room_messages.h"
#include "scenario/online/hand_made_peer.h"
#include "scenario/room_tickets.h"

namespace brimbo {
namespace {

constexpr double MESSAGES_A_SECOND = 190;          // a little under the server's budget for a client
constexpr double ACKNOWLEDGE_EVERY_SECONDS = 0.5;  // far more often than a silent peer would be dropped
constexpr size_t LONG_PROPERTIES = 5;
constexpr enet_uint32 PATIENCE_MILLISECONDS = 3'600'000;
constexpr double SILENT_SECONDS = 3;  // a server that keeps the peer resends what it is owed more often

}  // namespace

DeafPeer::DeafPeer(enet_uint32 source, std::string name, std::string ticket)
    : _name(std::move(name)), _ticket(std::move(ticket)) {
    const ENetAddress bind{source, 0};
    _host.reset(enet_host_create(&bind, 1, HandMade::CHANNELS, 0, 0));
    if (!_host) throw std::runtime_error("cannot open a socket");
    _host->intercept = Skip;
}

Packet DeafPeer::LongWrite() {
    msg::UpdateRoom write;
    for (size_t i = 0; i < LONG_PROPERTIES; ++i) {
        std::string key = fmt::format("{}", i);
        key.resize(RoomLimits::TEXT_BYTES, 'k');
        write.properties.Set(key, std::string(RoomLimits::TEXT_BYTES, 'v'));
    }
    return msg::Encode(write);
}

void DeafPeer::Dial(const ENetAddress& server, uint32_t cookie) {
    _peer = enet_host_connect(_host.get(), &server, HandMade::CHANNELS, cookie);
    _peer->data = this;
    // It hears nothing once in a room, so its own side would give up on the connection.
    enet_peer_timeout(_peer, 0, PATIENCE_MILLISECONDS, PATIENCE_MILLISECONDS);
}

bool DeafPeer::Dropped() const {
    return _seatedAt && ProgramSeconds() - _heardAt > SILENT_SECONDS;
}

void DeafPeer::Step(const Packet& write) {
    ENetEvent event;
    while (enet_host_service(_host.get(), &event, 0) > 0) On(event);
    if (!Seated()) return;
    if (_lastSentTime && _acknowledged.Seconds() > ACKNOWLEDGE_EVERY_SECONDS) {
        HandMade::SendRaw(*_host, *_peer, HandMade::NeverSentAcknowledgement(*_peer, *_lastSentTime));
        _acknowledged = {};
    }
    if (_writing.Seconds() < static_cast<double>(written) / MESSAGES_A_SECOND) return;
    enet_peer_send(_peer, 1, enet_packet_create(write.data(), write.size(), 0));
    ++written;
}

// Once in a room, every datagram is dropped unread, and only the time in its header is noted.
int ENET_CALLBACK DeafPeer::Skip(ENetHost* host, ENetEvent*) {
    auto* deaf = static_cast<DeafPeer*>(host->peers[0].data);
    if (!deaf || !deaf->Seated()) return 0;
    deaf->_heardAt = ProgramSeconds();
    const auto sentTime = HandMade::SentTime({host->receivedData, host->receivedDataLength});
    deaf->_lastSentTime = sentTime ? sentTime : deaf->_lastSentTime;
    return 1;
}

void DeafPeer::On(const ENetEvent& event) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        SendReliable(msg::Encode(msg::Hello{.gameVersion = "deaf", .ticket = TicketBytes(_ticket)}));
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const Owned<ENetPacket, enet_packet_destroy> packet(event.packet);
        const msg::FromServer message = msg::DecodeFromServer({packet->data, packet->dataLength});
        if (std::holds_alternative<msg::Welcome>(message.body)) SendReliable(msg::Encode(msg::CreateRoom{_name}));
        if (std::holds_alternative<msg::Joined>(message.body)) _seatedAt = _heardAt = ProgramSeconds();
    }
}

void DeafPeer::SendReliable(const Packet& packet) {
    enet_peer_send(_peer, 0, enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
}

}  // namespace brimbo
