/*
 * Reads the start of a raw datagram: the 16-bit field that opens it and the connect command that
 * may follow. Both public functions begin with that field, which packs flags and session bits
 * above the peer number, and both give nothing when the bytes run short.
 */
#include "protocol/rooms/datagram_header.h"

#include <enet/enet.h>

#include <cstddef>
#include <cstring>

namespace brimbo {
namespace {

std::optional<uint16_t> PeerField(PacketView datagram) {
    if (datagram.size() < sizeof(enet_uint16)) return std::nullopt;
    enet_uint16 field = 0;
    // Copied out because the bytes may sit at any alignment; they are in network order.
    std::memcpy(&field, datagram.data(), sizeof field);
    return ENET_NET_TO_HOST_16(field);
}

}  // namespace

std::optional<uint16_t> DatagramHeader::AddressedPeer(PacketView datagram) {
    const auto field = PeerField(datagram);
    if (!field) return std::nullopt;
    const auto peer =
        static_cast<uint16_t>(*field & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK));
    // The highest number marks a sender without a slot yet, as in a connect.
    if (peer == ENET_PROTOCOL_MAXIMUM_PEER_ID) return std::nullopt;
    return peer;
}

// A connect comes alone, uncompressed and unchecked, and it is the first command of its datagram.
std::optional<uint32_t> DatagramHeader::ConnectData(PacketView datagram) {
    const auto field = PeerField(datagram);
    if (!field || (*field & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) return std::nullopt;
    // Without the sent-time flag the header ends before that field, so the command starts 2 bytes
    // in instead of 4.
    const size_t header = (*field & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader)
                                                                              : offsetof(ENetProtocolHeader, sentTime);
    ENetProtocolConnect connect;
    if (datagram.size() < header + sizeof connect) return std::nullopt;
    std::memcpy(&connect, datagram.data() + header, sizeof connect);
    if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return std::nullopt;
    return ENET_NET_TO_HOST_32(connect.data);
}

}  // namespace brimbo
