#pragma once

#include "protocol/rooms/wire.h"

// The commands of a datagram, walked as the transport walks them, so that a host can refuse what no sender makes
// before the transport acts on it.
namespace brimbo::DatagramCommands {

/// Whether each fragment that the datagram carries claims no more fragments than its packet has bytes. The transport
/// keeps a bit for every fragment that it waits for, from the count alone, so a fragment that claims to be one of a
/// million of a packet of a byte costs it 128 kB. What comes after a command that the transport could not read, or in
/// a compressed datagram, which our hosts refuse, is not looked at.
bool FragmentsAddUp(PacketView datagram);

}  // namespace brimbo::DatagramCommands
