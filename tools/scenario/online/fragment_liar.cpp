#include "scenario/online/fragment_liar.h"

#include <stdexcept>

#include "scenario/online/hand_made_peer.h"

namespace brimbo {
namespace {

// From a connection's start, for the server to have had our word that it is made, which goes out after the event.
constexpr double SETTLED_SECONDS = 0.05;

}  // namespace

FragmentLiar::FragmentLiar(enet_uint32 source) {
    const ENetAddress bind{source, 0};
    _host.reset(enet_host_create(&bind, 1, HandMade::CHANNELS, 0, 0));
    if (!_host) throw std::runtime_error("cannot open a socket");
}

void FragmentLiar::Dial(const ENetAddress& server, uint32_t cookie) {
    _peer = enet_host_connect(_host.get(), &server, HandMade::CHANNELS, cookie);
}

void FragmentLiar::Step() {
    ENetEvent event;
    while (_peer && enet_host_service(_host.get(), &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) _connected = Stopwatch();
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) _peer = nullptr;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
    if (_peer && _connected && _connected->Seconds() > SETTLED_SECONDS) {
        Lie();
        _connected.reset();
    }
}

void FragmentLiar::HangUp() {
    if (_peer) enet_peer_reset(_peer);
    _peer = nullptr;
    _connected.reset();
}

// A gap of one before the first, so that nothing that follows is ever handed on.
void FragmentLiar::Lie() {
    const auto first = static_cast<enet_uint16>(_peer->channels[0].outgoingReliableSequenceNumber + 2);
    for (size_t i = 0; i < DATAGRAMS; ++i) {
        const auto sequence = static_cast<enet_uint16>(first + i * HandMade::LYING_FRAGMENTS_A_DATAGRAM);
        HandMade::SendRaw(*_host, *_peer, HandMade::LyingFragments(*_peer, sequence));
    }
    sent += DATAGRAMS;
}

}  // namespace brimbo
