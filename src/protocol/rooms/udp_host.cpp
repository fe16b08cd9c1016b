#include "protocol/rooms/udp_host.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/owned.h"
#include "protocol/rooms/connect_cookie.h"
#include "protocol/rooms/datagram_commands.h"
#include "protocol/rooms/datagram_header.h"
#include "protocol/rooms/empty_datagrams.h"
#include "protocol/rooms/peer_holdings.h"
#include "protocol/rooms/room_messages.h"

namespace brimbo {
namespace {

// Each kind of delivery has its own channel, so that states flow on while a lost call is being resent.
constexpr size_t CHANNELS = 2;

// Silence is put up with for at least the first and at most the second; the number of resends decides in between.
constexpr enet_uint32 MIN_SILENCE_MILLISECONDS = 5'000;
constexpr enet_uint32 MAX_SILENCE_MILLISECONDS = 10'000;

// Until it has measured a round trip ENet would wait half a second, and three lost packets would fail a connection.
constexpr enet_uint32 FIRST_RESEND_MILLISECONDS = 200;

// A dial, cookie and connect together, gives up after this long.
constexpr uint64_t DIAL_MILLISECONDS = MIN_SILENCE_MILLISECONDS;

// A peer that sends many datagrams between two services is weighed after this many of them as well.
constexpr unsigned WEIGH_EVERY_DATAGRAMS = 16;
// Half-open connects are looked for no more often than this.
constexpr uint64_t SWEEP_MILLISECONDS = 100;

void StartLibrary() {
    static const bool started = enet_initialize() == 0;
    if (!started) throw std::runtime_error("cannot start networking");
}

uint64_t Milliseconds() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// Left alone, ENet answers jitter by discarding lossy packets. Ours are few, small and all wanted.
void NeverThrottle(ENetPeer& peer) {
    peer.packetThrottleDeceleration = 0;
}

// Whether the listener has been told of the connection, and so must be told of its end.
bool Announced(const ENetPeer& peer) {
    return peer.state >= ENET_PEER_STATE_CONNECTED && peer.state != ENET_PEER_STATE_ZOMBIE;
}

bool HalfOpen(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer.state == ENET_PEER_STATE_CONNECTION_PENDING;
}

// A dial's connect waits, unsent, until its cookie is here: ENet sends nothing for a peer in this state.
void Park(ENetPeer& peer) {
    peer.state = ENET_PEER_STATE_ZOMBIE;
}

void Release(ENetPeer& peer, uint32_t cookie) {
    if (enet_list_empty(&peer.outgoingCommands)) return;
    auto& connect = reinterpret_cast<ENetOutgoingCommand*>(enet_list_front(&peer.outgoingCommands))->command;
    if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT) {
        connect.connect.data = ENET_HOST_TO_NET_32(cookie);
    }
    peer.state = ENET_PEER_STATE_CONNECTING;
}

}  // namespace

struct UdpHost::Socket {
    struct Dial {
        Peer peer;
        uint64_t nextAsk;
        uint64_t deadline;
        std::optional<uint32_t> serverVersion = {};  // when it speaks another
    };

    struct HalfOpenSince {
        enet_uint32 connectId = 0;
        uint64_t since = 0;
    };

    ENetPeer* Slot(Peer peer) const { return &host->peers[peer]; }

    // ENet's screening callback takes no context, and a host is serviced by one thread at a time.
    static thread_local Socket* screening;
    static int ENET_CALLBACK Intercept(ENetHost*, ENetEvent*) { return screening->Screen() ? 1 : 0; }

    // Called by ENet for each datagram before it reads it: true when it is dealt with here and ENet must drop it.
    bool Screen() {
        const PacketView datagram{host->receivedData, host->receivedDataLength};
        const UdpAddress from{host->receivedAddress.host, host->receivedAddress.port};
        if (ConnectCookie::IsRequest(datagram)) return AnswerCookie(from, ConnectCookie::VersionOf(datagram));
        if (const auto cookie = ConnectCookie::ReadAnswer(datagram)) return TakeCookie(from, *cookie);
        if (const auto version = ConnectCookie::ReadOtherVersion(datagram)) return TakeRefusal(from, *version);
        if (const auto peer = DatagramHeader::AddressedPeer(datagram)) {
            return DatagramCommands::FragmentsAddUp(datagram) ? Heard(*peer) : Refuse(*peer, from);
        }
        const auto cookie = DatagramHeader::ConnectData(datagram);
        return !cookie || !jar.Verifies(from, *cookie, Milliseconds());
    }

    // A game of another version is told so, rather than let in to find that nothing it says is understood.
    bool AnswerCookie(UdpAddress to, uint32_t version) {
        const uint32_t ours = msg::PROTOCOL_VERSION;
        SendRaw(to, version == ours ? jar.Answer(to, Milliseconds()) : ConnectCookie::OtherVersion(ours));
        return true;
    }

    void SendRaw(UdpAddress to, const Packet& datagram) const {
        const ENetAddress address{to.ip, to.port};
        const ENetBuffer buffer{const_cast<uint8_t*>(datagram.data()), datagram.size()};
        enet_socket_send(host->socket, &address, &buffer, 1);
    }

    bool TakeRefusal(UdpAddress from, uint32_t version) {
        for (Dial& dial : dials) {
            const ENetPeer& peer = *Slot(dial.peer);
            const bool waiting = peer.state == ENET_PEER_STATE_ZOMBIE;
            if (waiting && peer.address.host == from.ip && peer.address.port == from.port) dial.serverVersion = version;
        }
        return true;
    }

    bool TakeCookie(UdpAddress from, uint32_t cookie) {
        for (const Dial& dial : dials) {
            ENetPeer& peer = *Slot(dial.peer);
            const bool waiting = peer.state == ENET_PEER_STATE_ZOMBIE;
            if (waiting && peer.address.host == from.ip && peer.address.port == from.port) Release(peer, cookie);
        }
        return true;
    }

    // Counts the peer's datagrams until the next service weighs what it holds, and weighs it in between if it sends
    // many. True when it is to be dropped, so that ENet drops the rest of what it sends.
    bool Heard(uint16_t peer) {
        if (peer >= host->peerCount) return false;
        if (heard[peer]++ == 0) noted.push_back(peer);
        if (heard[peer] % WEIGH_EVERY_DATAGRAMS == 0) Weigh(peer);
        return unwanted[peer];
    }

    // No sender makes such a datagram, so its peer goes; but only when it comes from the peer's own address, since
    // anybody can write any peer's number into a datagram.
    bool Refuse(uint16_t peer, UdpAddress from) {
        if (peer >= host->peerCount) return true;
        const ENetPeer& slot = *Slot(peer);
        if (Announced(slot) && slot.address.host == from.ip && slot.address.port == from.port) Unwant(peer);
        return true;
    }

    void Weigh(Peer peer) {
        if (HeldBytes(*Slot(peer), guard.heldBytesPerPeer) > guard.heldBytesPerPeer) Unwant(peer);
    }

    // Counts what is queued for the peer, and weighs it now and then: a peer that takes nothing is dropped.
    void Queued(Peer peer) {
        if (++queued[peer] % WEIGH_EVERY_DATAGRAMS != 0) return;
        if (QueuedBytes(*Slot(peer), guard.queuedBytesPerPeer) > guard.queuedBytesPerPeer) Unwant(peer);
    }

    void Unwant(Peer peer) {
        if (!unwanted[peer]) doomed.push_back(peer);
        unwanted[peer] = true;
    }

    void DropUnwanted(Listener& listener) {
        for (const Peer peer : std::exchange(noted, {})) {
            Weigh(peer);
            heard[peer] = 0;
        }
        for (const Peer peer : std::exchange(doomed, {})) {
            if (!unwanted[peer]) continue;  // gone already
            unwanted[peer] = false;
            const bool announced = Announced(*Slot(peer));
            enet_peer_disconnect_now(Slot(peer), 0);
            if (announced) listener.OnDisconnected(peer);
        }
    }

    void ForgetHalfOpen(uint64_t now) {
        if (now < nextSweep) return;
        nextSweep = now + SWEEP_MILLISECONDS;
        for (Peer peer = 0; peer < host->peerCount; ++peer) {
            ENetPeer& slot = *Slot(peer);
            HalfOpenSince& open = halfOpen[peer];
            if (!HalfOpen(slot)) {
                open = {};
            } else if (open.connectId != slot.connectID || open.since == 0) {
                open = {slot.connectID, now};
            } else if (now - open.since > static_cast<uint64_t>(guard.handshakeMilliseconds)) {
                enet_peer_reset(&slot);
                open = {};
            }
        }
    }

    // Asks again for the cookies that have not come, and gives up on dials that have taken too long.
    void Redial(uint64_t now, Listener& listener) {
        std::erase_if(dials, [&](Dial& dial) {
            ENetPeer& peer = *Slot(dial.peer);
            if (peer.state == ENET_PEER_STATE_DISCONNECTED || Announced(peer)) return true;
            if (now >= dial.deadline || dial.serverVersion) {
                otherVersions[dial.peer] = dial.serverVersion;
                enet_peer_reset(&peer);
                listener.OnDisconnected(dial.peer);
                return true;
            }
            if (peer.state == ENET_PEER_STATE_ZOMBIE && now >= dial.nextAsk) Ask(dial, now);
            return false;
        });
    }

    void Ask(Dial& dial, uint64_t now) {
        const ENetPeer& peer = *Slot(dial.peer);
        SendRaw({peer.address.host, peer.address.port}, ConnectCookie::Request(msg::PROTOCOL_VERSION));
        dial.nextAsk = now + FIRST_RESEND_MILLISECONDS;
    }

    Owned<ENetHost, enet_host_destroy> host;
    UdpGuard guard;
    CookieJar jar{UdpGuard{}.cookieWindowMilliseconds};
    std::vector<Dial> dials;
    std::vector<unsigned> heard;
    std::vector<Peer> noted;
    std::vector<unsigned> queued;
    std::vector<bool> unwanted;  // to be dropped at the end of the service, for what it sent or would not take
    std::vector<Peer> doomed;
    std::vector<HalfOpenSince> halfOpen;
    std::vector<std::optional<uint32_t>> otherVersions;  // of the servers that refused a dial for its version
    uint64_t nextSweep = 0;
};

thread_local UdpHost::Socket* UdpHost::Socket::screening = nullptr;

std::optional<UdpAddress> UdpAddress::Resolve(const std::string& host, uint16_t port) {
    StartLibrary();
    ENetAddress address{ENET_HOST_ANY, port};
    if (!host.empty() && enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
    return UdpAddress{address.host, port};
}

UdpHost::UdpHost(std::optional<UdpAddress> listenOn, size_t maxPeers, size_t maxPacketBytes, const UdpGuard& guard)
    : _socket(std::make_unique<Socket>()) {
    StartLibrary();
    const ENetAddress address = listenOn ? ENetAddress{listenOn->ip, listenOn->port} : ENetAddress{};
    _socket->host.reset(enet_host_create(listenOn ? &address : nullptr, std::min(maxPeers, MAX_PEERS), CHANNELS, 0, 0));
    if (!_socket->host) throw std::runtime_error("cannot open UDP port " + std::to_string(address.port));
    ENetHost& host = *_socket->host;
    host.maximumPacketSize = maxPacketBytes;
    host.maximumWaitingData = guard.waitingBytesPerPeer;
    host.duplicatePeers = guard.connectionsPerAddress;
    host.intercept = Socket::Intercept;
    if (listenOn) enet_socket_set_option(host.socket, ENET_SOCKOPT_RCVBUF, guard.listenBufferBytes);
    if (!DropEmptyDatagrams(host.socket)) Log::Warning("Rooms: the kernel keeps empty datagrams, which flood a host");
    _socket->guard = guard;
    _socket->jar = CookieJar(guard.cookieWindowMilliseconds);
    _socket->heard.resize(host.peerCount);
    _socket->queued.resize(host.peerCount);
    _socket->unwanted.resize(host.peerCount);
    _socket->halfOpen.resize(host.peerCount);
    _socket->otherVersions.resize(host.peerCount);
}

UdpHost::~UdpHost() {
    for (Peer peer = 0; peer < _socket->host->peerCount; ++peer) Drop(peer);
}

UdpHost::Peer UdpHost::Connect(UdpAddress address) {
    const ENetAddress target{address.ip, address.port};
    ENetPeer* peer = enet_host_connect(_socket->host.get(), &target, CHANNELS, 0);
    if (!peer) throw std::runtime_error("no free connection");
    peer->roundTripTime = FIRST_RESEND_MILLISECONDS;
    Park(*peer);
    const uint64_t now = Milliseconds();
    std::erase_if(_socket->dials, [&](const Socket::Dial& dial) { return dial.peer == peer->incomingPeerID; });
    _socket->dials.push_back({peer->incomingPeerID, now, now + DIAL_MILLISECONDS});
    _socket->otherVersions[peer->incomingPeerID].reset();
    _socket->Ask(_socket->dials.back(), now);
    return peer->incomingPeerID;
}

// Every call to enet_host_service walks all the peers, so the events after the first are fetched without it.
void UdpHost::Service(int waitMilliseconds, Listener& listener) {
    const uint64_t now = Milliseconds();
    _socket->Redial(now, listener);
    _socket->ForgetHalfOpen(now);
    // After every arrival or departure ENet would send each peer its share of a bandwidth that we do not limit.
    _socket->host->recalculateBandwidthLimits = 0;
    Socket::screening = _socket.get();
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
    _socket->DropUnwanted(listener);
}

void UdpHost::Send(Peer peer, PacketView packet, Delivery delivery) {
    if (_socket->unwanted[peer]) return;  // it goes at the end of the service
    const bool reliable = delivery == Delivery::RELIABLE;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet holds what we send to the limit too, but the limit is meant for the other side.
    const size_t incomingLimit = std::exchange(_socket->host->maximumPacketSize, packet.size());
    if (copy && enet_peer_send(_socket->Slot(peer), reliable ? 0 : 1, copy) != 0) enet_packet_destroy(copy);
    _socket->host->maximumPacketSize = incomingLimit;
    _socket->Queued(peer);
}

void UdpHost::Flush() {
    enet_host_flush(_socket->host.get());
}
void UdpHost::CloseWhenSent(Peer peer) {
    enet_peer_disconnect_later(_socket->Slot(peer), 0);
}
// Whoever takes the slot next starts afresh.
void UdpHost::Drop(Peer peer) {
    enet_peer_disconnect_now(_socket->Slot(peer), 0);
    _socket->unwanted[peer] = false;
    _socket->queued[peer] = 0;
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
std::optional<uint32_t> UdpHost::ServerVersion(Peer peer) const {
    return _socket->otherVersions[peer];
}

UdpAddress UdpHost::AddressOf(Peer peer) const {
    const ENetAddress& address = _socket->Slot(peer)->address;
    return {address.host, address.port};
}
uint16_t UdpHost::Port() const {
    return _socket->host->address.port;
}
}  // namespace brimbo
