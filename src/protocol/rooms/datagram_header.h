#pragma once

#include <cstdint>
#include <optional>

#include "protocol/rooms/wire.h"

// The first bytes of a datagram as the transport reads them, so that a host can screen what arrives before it is
// handled. Datagrams too short to read are left to the transport, which drops them.
namespace brimbo::DatagramHeader {

/// The slot that a datagram is for, or nothing for a connect (or what could not be one).
std::optional<uint16_t> AddressedPeer(PacketView datagram);
/// The value that a connect carries, when the datagram is a plain connect.
std::optional<uint32_t> ConnectData(PacketView datagram);

}  // namespace brimbo::DatagramHeader
