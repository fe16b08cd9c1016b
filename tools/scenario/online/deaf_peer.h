#pragma once

#include <enet/enet.h>

#include <optional>
#include <string>

#include "base/owned.h"
#include "protocol/rooms/wire.h"
#include "scenario/measuring.h"

namespace brimbo {

/// A peer by hand that takes a room of its own as a game does, and then writes its room's properties, which come back
/// to their writer, as fast as a client's budget lets it. From then on it reads nothing that the server sends, and
/// keeps its connection with acknowledgements of what the server never sent. Driven from the thread that makes it.
class DeafPeer {
public:
    DeafPeer(enet_uint32 source, std::string name, std::string ticket);
    DeafPeer(const DeafPeer&) = delete;

    /// A room write as long as the protocol allows, of texts as long as it allows: about a kilobyte.
    static Packet LongWrite();

    ENetSocket Socket() const { return _host->socket; }
    void Dial(const ENetAddress& server, uint32_t cookie);
    void Step(const Packet& write);

    bool Seated() const { return _seatedAt.has_value(); }
    /// Whether the server has fallen silent, as it does once it has dropped the peer.
    bool Dropped() const;
    /// From its room to the last datagram that it had from the server.
    double KeptSeconds() const { return _seatedAt ? _heardAt - *_seatedAt : 0; }

    size_t written = 0;

private:
    static int ENET_CALLBACK Skip(ENetHost* host, ENetEvent* event);
    void On(const ENetEvent& event);
    void SendReliable(const Packet& packet);

    Owned<ENetHost, enet_host_destroy> _host;
    ENetPeer* _peer = nullptr;
    std::string _name;
    std::string _ticket;
    Stopwatch _writing;
    Stopwatch _acknowledged;
    std::optional<double> _seatedAt;  // program seconds
    double _heardAt = 0;
    std::optional<enet_uint16> _lastSentTime;
};

}  // namespace brimbo
