#include "scenario/online/hand_made_peer.h"

#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "protocol/rooms/connect_cookie.h"
#include "protocol/rooms/room_messages.h"
#include "scenario/measuring.h"

namespace brimbo {
namespace {

constexpr int COOKIE_TRIES = 3;
constexpr double COOKIE_WAIT_SECONDS = 0.1;

std::optional<size_t> Receive(ENetSocket socket, std::array<uint8_t, ENET_PROTOCOL_MAXIMUM_MTU>& datagram) {
    ENetBuffer buffer{datagram.data(), datagram.size()};
    ENetAddress from{};
    const int got = enet_socket_receive(socket, &from, &buffer, 1);
    return got > 0 ? std::optional(static_cast<size_t>(got)) : std::nullopt;
}

}  // namespace

enet_uint32 HandMade::Loopback(int block, size_t index) {
    return htonl((127U << 24) | (static_cast<uint32_t>(block) << 16) | static_cast<uint32_t>(index + 1));
}

ENetSocket HandMade::OpenSocket(enet_uint32 address) {
    const ENetAddress bind{address, 0};
    const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (socket == ENET_SOCKET_NULL || enet_socket_bind(socket, &bind) != 0) throw std::runtime_error("cannot bind");
    enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);
    return socket;
}

std::vector<uint32_t> HandMade::Cookies(const std::vector<ENetSocket>& sockets, const ENetAddress& server) {
    std::vector<std::optional<uint32_t>> cookies(sockets.size());
    Packet request = ConnectCookie::Request(msg::PROTOCOL_VERSION);
    const ENetBuffer buffer{request.data(), request.size()};
    std::array<uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> answer{};
    for (int attempt = 0; attempt < COOKIE_TRIES; ++attempt) {
        for (size_t i = 0; i < sockets.size(); ++i) {
            if (!cookies[i]) enet_socket_send(sockets[i], &server, &buffer, 1);
        }
        for (const Stopwatch waiting; waiting.Seconds() < COOKIE_WAIT_SECONDS;) {
            for (size_t i = 0; i < sockets.size(); ++i) {
                if (const auto size = Receive(sockets[i], answer)) {
                    cookies[i] = ConnectCookie::ReadAnswer({answer.data(), *size});
                }
            }
        }
    }
    std::vector<uint32_t> values;
    values.reserve(cookies.size());
    for (const auto& cookie : cookies) values.push_back(cookie.value_or(0));
    return values;
}

bool HandMade::HearsCookie(const ENetAddress& server) {
    const ENetSocket socket = OpenSocket(Loopback(0, 0));
    const bool heard = Cookies({socket}, server).front() != 0;
    enet_socket_destroy(socket);
    return heard;
}

void HandMade::SendConnect(ENetSocket socket, const ENetAddress& server, uint32_t data, uint32_t connectId) {
    struct ENET_PACKED {
        ENetProtocolHeader header;
        ENetProtocolConnect connect;
    } datagram{};
    datagram.header.peerID =
        htons(static_cast<enet_uint16>(ENET_PROTOCOL_MAXIMUM_PEER_ID) | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME);
    ENetProtocolConnect& connect = datagram.connect;
    connect.header = {static_cast<enet_uint8>(ENET_PROTOCOL_COMMAND_CONNECT) | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE,
                      0xFF, htons(1)};
    connect.outgoingPeerID = htons(static_cast<enet_uint16>(connectId % ENET_PROTOCOL_MAXIMUM_PEER_ID));
    connect.incomingSessionID = connect.outgoingSessionID = 0xFF;
    connect.mtu = htonl(ENET_HOST_DEFAULT_MTU);
    connect.windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
    connect.channelCount = htonl(CHANNELS);
    connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
    connect.packetThrottleAcceleration = connect.packetThrottleDeceleration = htonl(2);
    connect.connectID = connectId;
    connect.data = htonl(data);
    const ENetBuffer buffer{&datagram, sizeof datagram};
    enet_socket_send(socket, &server, &buffer, 1);
}

bool HandMade::HearsBack(ENetSocket socket, double seconds) {
    std::array<uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> datagram{};
    for (const Stopwatch waiting; waiting.Seconds() < seconds;) {
        if (Receive(socket, datagram)) return true;
    }
    return false;
}

void HandMade::Hoard(ENetPeer& peer, int packets) {
    const uint8_t byte = 0;
    for (enet_uint8 channel = 0; channel < CHANNELS; ++channel) {
        ++peer.channels[channel].outgoingReliableSequenceNumber;
        for (int i = 0; i < packets; ++i) {
            enet_peer_send(&peer, channel, enet_packet_create(&byte, 1, ENET_PACKET_FLAG_RELIABLE));
        }
    }
}

namespace {

// A header without a sent time, addressed to the other end of the peer's connection.
Packet Addressed(const ENetPeer& peer) {
    const auto field =
        static_cast<enet_uint16>(peer.outgoingPeerID | (peer.outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
    Packet datagram(sizeof field);
    const enet_uint16 wire = htons(field);
    std::memcpy(datagram.data(), &wire, sizeof wire);
    return datagram;
}

template <class Command>
void Append(Packet& datagram, const Command& command) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&command);
    datagram.insert(datagram.end(), bytes, bytes + sizeof command);
}

}  // namespace

Packet HandMade::LyingFragments(const ENetPeer& peer, enet_uint16 sequence) {
    // ENet bounds what a peer has it wait for by the packets' lengths: one byte each is the most of them it keeps.
    constexpr enet_uint32 TOTAL_BYTES = 1;
    Packet datagram = Addressed(peer);
    for (size_t i = 0; i < LYING_FRAGMENTS_A_DATAGRAM; ++i) {
        const auto start = htons(static_cast<enet_uint16>(sequence + i));
        ENetProtocolSendFragment fragment{};
        fragment.header = {ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, 0, start};
        fragment.startSequenceNumber = start;
        fragment.dataLength = htons(1);
        fragment.fragmentCount = htonl(ENET_PROTOCOL_MAXIMUM_FRAGMENT_COUNT);
        fragment.totalLength = htonl(TOTAL_BYTES);
        Append(datagram, fragment);
        datagram.push_back(0);
    }
    return datagram;
}

Packet HandMade::NeverSentAcknowledgement(const ENetPeer& peer, enet_uint16 sentTime) {
    constexpr enet_uint16 NEVER_SENT = 0xFFFF;  // the last of its sequence, far from what a connection has used
    Packet datagram = Addressed(peer);
    ENetProtocolAcknowledge acknowledgement{};
    acknowledgement.header = {ENET_PROTOCOL_COMMAND_ACKNOWLEDGE, 0, htons(NEVER_SENT)};
    acknowledgement.receivedReliableSequenceNumber = htons(NEVER_SENT);
    acknowledgement.receivedSentTime = htons(sentTime);
    Append(datagram, acknowledgement);
    return datagram;
}

std::optional<enet_uint16> HandMade::SentTime(PacketView datagram) {
    ENetProtocolHeader header{};
    if (datagram.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, datagram.data(), sizeof header);
    if ((ntohs(header.peerID) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) == 0) return std::nullopt;
    return ntohs(header.sentTime);
}

void HandMade::SendRaw(const ENetHost& host, const ENetPeer& peer, const Packet& datagram) {
    const ENetBuffer buffer{const_cast<uint8_t*>(datagram.data()), datagram.size()};
    enet_socket_send(host.socket, &peer.address, &buffer, 1);
}

}  // namespace brimbo
