#include "protocol/rooms/udp_host.h"

#include <enet/enet.h>

#include <algorithm>
#include <utility>

#include "base/owned.h"

namespace brimbo {
namespace {

// Each kind of delivery has its own channel, so that states flow on while a lost call is being resent.
constexpr size_t CHANNELS = 2;

// Silence is put up with for at least the first and at most the second; the number of resends decides in between.
constexpr enet_uint32 MIN_SILENCE_MILLISECONDS = 5'000;
constexpr enet_uint32 MAX_SILENCE_MILLISECONDS = 10'000;

// Until it has measured a round trip ENet would wait half a second, and three lost packets would fail a connection.
constexpr enet_uint32 FIRST_RESEND_MILLISECONDS = 200;

// Bounds what one peer can make us hold while an earlier packet of theirs is missing.
constexpr size_t MAX_WAITING_BYTES = 256 * 1024;
// A busy server must ride out a few milliseconds away from its socket.
constexpr int LISTEN_BUFFER_BYTES = 4 * 1024 * 1024;

void StartLibrary() {
    static const bool started = enet_initialize() == 0;
    if (!started) throw std::runtime_error("cannot start networking");
}

// Left alone, ENet answers jitter by discarding lossy packets. Ours are few, small and all wanted.
void NeverThrottle(ENetPeer& peer) {
    peer.packetThrottleDeceleration = 0;
}

}  // namespace

struct UdpHost::Socket {
    ENetPeer* Slot(Peer peer) const { return &host->peers[peer]; }

    Owned<ENetHost, enet_host_destroy> host;
};

std::optional<UdpAddress> UdpAddress::Resolve(const std::string& host, uint16_t port) {
    StartLibrary();
    ENetAddress address{ENET_HOST_ANY, port};
    if (!host.empty() && enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
    return UdpAddress{address.host, port};
}

UdpHost::UdpHost(std::optional<UdpAddress> listenOn, size_t maxPeers, size_t maxPacketBytes)
    : _socket(std::make_unique<Socket>()) {
    StartLibrary();
    const ENetAddress address = listenOn ? ENetAddress{listenOn->ip, listenOn->port} : ENetAddress{};
    _socket->host.reset(enet_host_create(listenOn ? &address : nullptr, std::min(maxPeers, MAX_PEERS), CHANNELS, 0, 0));
    if (!_socket->host) throw std::runtime_error("cannot open UDP port " + std::to_string(address.port));
    _socket->host->maximumPacketSize = maxPacketBytes;
    _socket->host->maximumWaitingData = MAX_WAITING_BYTES;
    if (listenOn) enet_socket_set_option(_socket->host->socket, ENET_SOCKOPT_RCVBUF, LISTEN_BUFFER_BYTES);
}

UdpHost::~UdpHost() {
    for (Peer peer = 0; peer < _socket->host->peerCount; ++peer) Drop(peer);
}

UdpHost::Peer UdpHost::Connect(UdpAddress address) {
    const ENetAddress target{address.ip, address.port};
    ENetPeer* peer = enet_host_connect(_socket->host.get(), &target, CHANNELS, 0);
    if (!peer) throw std::runtime_error("no free connection");
    peer->roundTripTime = FIRST_RESEND_MILLISECONDS;
    return peer->incomingPeerID;
}

// Every call to enet_host_service walks all the peers, so the events after the first are fetched without it.
void UdpHost::Service(int waitMilliseconds, Listener& listener) {
    // After every arrival or departure ENet would send each peer its share of a bandwidth that we do not limit.
    _socket->host->recalculateBandwidthLimits = 0;
    ENetEvent event;
    for (int got = enet_host_service(_socket->host.get(), &event, static_cast<enet_uint32>(waitMilliseconds)); got > 0;
         got = enet_host_check_events(_socket->host.get(), &event)) {
        const Peer peer = event.peer->incomingPeerID;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            NeverThrottle(*event.peer);
            Patience(peer, {});
            listener.OnConnected(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const Owned<ENetPacket, enet_packet_destroy> packet(event.packet);
            listener.OnPacket(peer, {packet->data, packet->dataLength});
        } else {
            listener.OnDisconnected(peer);
        }
    }
}

void UdpHost::Send(Peer peer, PacketView packet, Delivery delivery) {
    const bool reliable = delivery == Delivery::RELIABLE;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet holds what we send to the limit too, but the limit is meant for the other side.
    const size_t incomingLimit = std::exchange(_socket->host->maximumPacketSize, packet.size());
    if (copy && enet_peer_send(_socket->Slot(peer), reliable ? 0 : 1, copy) != 0) enet_packet_destroy(copy);
    _socket->host->maximumPacketSize = incomingLimit;
}

void UdpHost::Flush() {
    enet_host_flush(_socket->host.get());
}
void UdpHost::CloseWhenSent(Peer peer) {
    enet_peer_disconnect_later(_socket->Slot(peer), 0);
}
void UdpHost::Drop(Peer peer) {
    enet_peer_disconnect_now(_socket->Slot(peer), 0);
}

// ENet doubles its wait with every resend and gives up once the wait has grown by a given factor.
void UdpHost::Patience(Peer peer, const LinkPatience& patience) {
    constexpr int MAX_DOUBLINGS = 16;
    const int doublings = std::clamp(patience.maxResends - patience.quickResends, 1, MAX_DOUBLINGS);
    enet_peer_timeout(_socket->Slot(peer), 1U << doublings, MIN_SILENCE_MILLISECONDS, MAX_SILENCE_MILLISECONDS);
}

int UdpHost::RoundTripMilliseconds(Peer peer) const {
    return static_cast<int>(_socket->Slot(peer)->roundTripTime);
}
uint16_t UdpHost::Port() const {
    return _socket->host->address.port;
}
}  // namespace brimbo
