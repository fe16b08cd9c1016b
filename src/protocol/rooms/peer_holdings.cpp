/*
 * Estimates the memory behind an ENet peer's command queues by walking its lists and adding up a
 * cost for each command. The running total passes from list to list, so one limit covers them
 * together and the walk ends at the command that crosses it. A result above the limit therefore
 * says only that it was crossed.
 */
#include "protocol/rooms/peer_holdings.h"

namespace brimbo {
namespace {

constexpr size_t ALLOCATION_BYTES = 16;  // what the allocator keeps beside each block

size_t Cost(const ENetIncomingCommand& command) {
    size_t cost = sizeof command + ALLOCATION_BYTES;
    // One bit per fragment, in whole 32-bit words: 33 fragments take (33 + 31) / 32 = 2 words, or
    // 8 bytes.
    if (command.fragments) cost += (command.fragmentCount + 31) / 32 * sizeof(enet_uint32) + ALLOCATION_BYTES;
    if (command.packet) cost += sizeof(ENetPacket) + command.packet->dataLength + 2 * ALLOCATION_BYTES;
    return cost;
}

// The fragments of a packet share it: its record goes with the first.
size_t Cost(const ENetOutgoingCommand& command) {
    size_t cost = sizeof command + ALLOCATION_BYTES + command.fragmentLength;
    if (command.packet && command.fragmentOffset == 0) cost += sizeof(ENetPacket) + 2 * ALLOCATION_BYTES;
    return cost;
}

template <class Command>
size_t Add(const ENetList& commands, size_t held, size_t limit) {
    for (const ENetListNode* node = commands.sentinel.next; node != &commands.sentinel && held <= limit;
         node = node->next) {
        // The list node is the first member of both command types, which is what makes this cast
        // valid.
        held += Cost(*reinterpret_cast<const Command*>(node));
    }
    return held;
}

}  // namespace

size_t HeldBytes(const ENetPeer& peer, size_t limit) {
    size_t held = 0;
    for (size_t channel = 0; channel < peer.channelCount && held <= limit; ++channel) {
        held = Add<ENetIncomingCommand>(peer.channels[channel].incomingReliableCommands, held, limit);
        held = Add<ENetIncomingCommand>(peer.channels[channel].incomingUnreliableCommands, held, limit);
    }
    return held;
}

size_t QueuedBytes(const ENetPeer& peer, size_t limit) {
    const size_t waiting = Add<ENetOutgoingCommand>(peer.outgoingCommands, 0, limit);
    return Add<ENetOutgoingCommand>(peer.sentReliableCommands, waiting, limit);
}

}  // namespace brimbo
