#pragma once

#include <enet/enet.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/rooms/wire.h"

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

/// Fragments of one byte that each claim to be one of a million, of a packet of one byte, as many as one datagram
/// holds: all behind a gap in the first channel's reliable sequence of the peer's connection, from `sequence` on, so
/// that each starts a packet of its own. No sender cuts a packet so: each fragment carries a byte at least.
Packet LyingFragments(const ENetPeer& peer, enet_uint16 sequence);
inline constexpr size_t LYING_FRAGMENTS_A_DATAGRAM =
    (ENET_PROTOCOL_MAXIMUM_MTU - sizeof(enet_uint16)) / (sizeof(ENetProtocolSendFragment) + 1);
/// An acknowledgement of a reliable command that the other end never sent, as if it had sent it at `sentTime` (of its
/// clock, as its datagrams' headers carry it). ENet takes any acknowledgement for a sign of life.
Packet NeverSentAcknowledgement(const ENetPeer& peer, enet_uint16 sentTime);
/// The time in a datagram's header, if it carries one.
std::optional<enet_uint16> SentTime(PacketView datagram);
/// Sends a datagram made by hand to the other end of the peer's connection, from its own socket.
void SendRaw(const ENetHost& host, const ENetPeer& peer, const Packet& datagram);

}  // namespace brimbo::HandMade
