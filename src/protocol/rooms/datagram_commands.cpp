/*
 * Walks the ENet commands of a raw datagram and reports whether each fragment it reaches claims no
 * more fragments than bytes. It steps from command to command by the fixed size of each plus the
 * payload it declares. False means a fragment that does not add up was found; a datagram that
 * cannot be followed further counts as true.
 */
#include "protocol/rooms/datagram_commands.h"

#include <enet/enet.h>

#include <cstddef>
#include <cstring>

namespace brimbo {
namespace {

// The sent time is optional, and a flag in the first two bytes, in network order, tells whether it
// is there. The caller must have made sure of those two bytes.
size_t HeaderBytes(PacketView datagram) {
    enet_uint16 field = 0;
    std::memcpy(&field, datagram.data(), sizeof field);
    return (ENET_NET_TO_HOST_16(field) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0
               ? sizeof(ENetProtocolHeader)
               : offsetof(ENetProtocolHeader, sentTime);
}

bool Compressed(PacketView datagram) {
    enet_uint16 field = 0;
    std::memcpy(&field, datagram.data(), sizeof field);
    return (ENET_NET_TO_HOST_16(field) & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0;
}

bool IsFragment(enet_uint8 number) {
    return number == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT || number == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT;
}

// The payload that follows a send in its datagram; the other commands carry none.
size_t PayloadBytes(const ENetProtocol& command) {
    // The mask removes the flag bits that share the byte with the command number.
    switch (command.header.command & ENET_PROTOCOL_COMMAND_MASK) {
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return ENET_NET_TO_HOST_16(command.sendReliable.dataLength);
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: return ENET_NET_TO_HOST_16(command.sendUnreliable.dataLength);
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: return ENET_NET_TO_HOST_16(command.sendUnsequenced.dataLength);
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
            return ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
        default: return 0;
    }
}

// Every fragment carries a byte at least, as the transport demands.
bool AddsUp(const ENetProtocol& command) {
    if (!IsFragment(command.header.command & ENET_PROTOCOL_COMMAND_MASK)) return true;
    // A total length of 3 split into 4 fragments fails, since one would have to be empty.
    return ENET_NET_TO_HOST_32(command.sendFragment.fragmentCount) <=
           ENET_NET_TO_HOST_32(command.sendFragment.totalLength);
}

}  // namespace

bool DatagramCommands::FragmentsAddUp(PacketView datagram) {
    // Compressed commands cannot be read in this form, so such a datagram passes unexamined.
    if (datagram.size() < sizeof(enet_uint16) || Compressed(datagram)) return true;
    for (size_t at = HeaderBytes(datagram); at + sizeof(ENetProtocolCommandHeader) <= datagram.size();) {
        const auto number = static_cast<enet_uint8>(datagram[at] & ENET_PROTOCOL_COMMAND_MASK);
        // The number is checked before ENet looks up its size. A size of zero ends the walk, which
        // would otherwise stay at the same place for ever.
        const size_t size = number < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(number) : 0;
        if (size == 0 || at + size > datagram.size()) break;
        ENetProtocol command{};
        // Only this command's own bytes are known to be present, and the union may be larger, so
        // the rest of the copy stays zero.
        std::memcpy(&command, datagram.data() + at, size);
        if (!AddsUp(command)) return false;
        // A payload that claims to reach beyond the datagram moves the position past the end, and
        // the loop stops.
        at += size + PayloadBytes(command);
    }
    return true;
}

}  // namespace brimbo
