#pragma once

#include <memory>
#include <optional>

#include "protocol/rooms/room_link.h"

namespace brimbo {

struct UdpAddress {
    uint32_t ip = 0;  // in network byte order; 0 stands for every interface
    uint16_t port = 0;

    /// Asks the name server unless `host` is a dotted address, and so may block.
    static std::optional<UdpAddress> Resolve(const std::string& host, uint16_t port);
};

/// What a host puts up with from strangers. The defaults suit a server on the internet.
struct UdpGuard {
    size_t connectionsPerAddress = 8;      // a household behind one router still fits
    size_t heldBytesPerPeer = 256 * 1024;  // what one peer can make us keep, all costs counted; past it, it is dropped
    /// ENet's own bound on the payload that waits behind a gap, which comes first; the bound above counts what holding
    /// it costs besides.
    size_t waitingBytesPerPeer = 256 * 1024;
    /// What we keep for one peer that does not take it, sent and unacknowledged or not yet sent; past it, it is
    /// dropped. A game takes some kilobytes a second, and the largest message is a quarter of this.
    size_t queuedBytesPerPeer = 256 * 1024;
    int handshakeMilliseconds = 2'000;  // a connect that has not been completed by then is forgotten
    /// A cookie is good in the window it was made in and in the next, so for one to two of these: long enough for a
    /// round trip on a poor network, short enough that one seen on the wire is soon of no use.
    int cookieWindowMilliseconds = 3'000;
    /// What the kernel holds for the socket, so that a busy server rides out a few milliseconds away from it.
    int listenBufferBytes = 4 * 1024 * 1024;
};

/// One UDP socket and its connections, for the server and the client alike. Use it from one thread at a time.
class UdpHost {
public:
    using Peer = uint32_t;  // a slot, used again once its connection has ended

    class Listener {
    public:
        virtual void OnConnected(Peer peer) = 0;
        virtual void OnPacket(Peer peer, PacketView packet) = 0;
        virtual void OnDisconnected(Peer peer) = 0;

    protected:
        ~Listener() = default;
    };

    static constexpr size_t MAX_PEERS = 4000;

    /// Takes connections if it has an address to listen on, but only from those who have asked it for a cookie first.
    /// Throws std::runtime_error if it gets no socket.
    UdpHost(std::optional<UdpAddress> listenOn, size_t maxPeers, size_t maxPacketBytes, const UdpGuard& guard = {});
    ~UdpHost();  // tells the peers that are still connected
    UdpHost(const UdpHost&) = delete;
    UdpHost& operator=(const UdpHost&) = delete;

    /// Asks for a cookie and then connects with it. OnConnected follows, or OnDisconnected within five seconds.
    Peer Connect(UdpAddress address);
    /// Sends what is queued, waits up to `waitMilliseconds` for news and reports all of it.
    void Service(int waitMilliseconds, Listener& listener);
    void Send(Peer peer, PacketView packet, Delivery delivery);
    void Flush();
    void CloseWhenSent(Peer peer);  // OnDisconnected follows
    void Drop(Peer peer);           // at once, and without OnDisconnected

    void Patience(Peer peer, const LinkPatience& patience);
    int RoundTripMilliseconds(Peer peer) const;
    /// The room protocol that the server speaks, when it refused a dial for speaking another one.
    std::optional<uint32_t> ServerVersion(Peer peer) const;
    UdpAddress AddressOf(Peer peer) const;
    uint16_t Port() const;

private:
    struct Socket;

    std::unique_ptr<Socket> _socket;
};

}  // namespace brimbo
