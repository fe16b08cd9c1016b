#pragma once

#include <enet/enet.h>

#include <cstdint>
#include <vector>

/// Room-link peers made by hand, for what no game does: the attacks of tests and benchmarks.
namespace brimbo::HandMade {

inline constexpr size_t CHANNELS = 2;

/// Loopback has all of 127.0.0.0/8, so each attacker can have addresses of its own: 127.0.block.(index + 1).
enet_uint32 Loopback(int block, size_t index);
/// A socket at that address that never waits.
ENetSocket OpenSocket(enet_uint32 address);
/// Asks for a cookie from each socket as a game does, with resends; zero for those that got none.
std::vector<uint32_t> Cookies(const std::vector<ENetSocket>& sockets, const ENetAddress& server);
/// A connect as a game sends it, carrying `data`. Nothing that comes back is answered.
void SendConnect(ENetSocket socket, const ENetAddress& server, uint32_t data, uint32_t connectId);
/// Whether a server's rooms answer one cookie request from 127.0.0.1, with resends.
bool HearsCookie(const ENetAddress& server);
/// Whether anything arrives within the time.
bool HearsBack(ENetSocket socket, double seconds);
/// Leaves a gap in each channel's reliable sequence, and queues `packets` one-byte packets behind it on each.
void Hoard(ENetPeer& peer, int packets);

}  // namespace brimbo::HandMade
