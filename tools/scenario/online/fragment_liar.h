#pragma once

#include <enet/enet.h>

#include <optional>

#include "base/owned.h"
#include "scenario/measuring.h"

namespace brimbo {

/// A peer by hand that connects and then, once in, sends datagrams full of fragments whose counts lie
/// (`HandMade::LyingFragments`): as many as a server reads from one peer before it weighs what the peer holds.
/// Driven from the thread that makes it.
class FragmentLiar {
public:
    static constexpr size_t DATAGRAMS = 15;

    explicit FragmentLiar(enet_uint32 source);

    ENetSocket Socket() const { return _host->socket; }
    void Dial(const ENetAddress& server, uint32_t cookie);
    /// Hears the server, and lies once the connection has settled.
    void Step();
    /// Gives up on a dial that got nowhere, or on a connection that the server still keeps.
    void HangUp();

    size_t sent = 0;  // datagrams

private:
    void Lie();

    Owned<ENetHost, enet_host_destroy> _host;
    ENetPeer* _peer = nullptr;
    std::optional<Stopwatch> _connected;
};

}  // namespace brimbo
