/*
 * Connects the room service to a UDP host and drives both from one thread. Relay passes the host's
 * connections and packets to the service, and the service's sends and drops back to the host, with
 * the host's peer number as the client's id. Its loop advances the service's clock and then waits
 * on the network, in turns, until it is asked to stop.
 */
#include "server/rooms/room_server.h"

#include <chrono>

#include "protocol/rooms/udp_host.h"

namespace brimbo::server {
namespace {

// Traffic wakes the thread at once. This only bounds how late a resend or a stop can be.
constexpr int IDLE_WAIT_MILLISECONDS = 10;

UdpAddress ListenAddress(const RoomServer::Settings& settings) {
    if (const auto address = UdpAddress::Resolve(settings.host, settings.port)) return *address;
    throw std::runtime_error("unknown host \"" + settings.host + "\"");
}

TicketReader TicketsOf(const RoomServer::Settings& settings) {
    // With an empty reader the service admits clients without looking at a ticket.
    if (settings.ticketKey.empty()) return {};
    return [key = settings.ticketKey, clock = settings.clock](std::string_view ticket) {
        return RoomTicket::Read(ticket, key, clock().UnixSeconds());
    };
}

}  // namespace

class RoomServer::Relay final : RoomOutbox, UdpHost::Listener {
public:
    explicit Relay(const Settings& settings)
        : _host(ListenAddress(settings), settings.limits.clients, RoomLimits::CLIENT_MESSAGE_BYTES,
                settings.limits.connections),
          _service(*this, TicketsOf(settings), settings.limits) {}

    uint16_t Port() const { return _host.Port(); }
    const RoomServerLimits& Limits() const { return _service.Limits(); }

    void Run(const std::stop_token& stop) {
        const auto start = std::chrono::steady_clock::now();
        while (!stop.stop_requested()) {
            // Time counts from the start of the loop on a steady clock, so setting the system's
            // time moves no deadline of the service.
            _service.Advance(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            _host.Service(IDLE_WAIT_MILLISECONDS, *this);
        }
    }

private:
    void OnConnected(UdpHost::Peer peer) override { _service.OnConnected(peer, _host.AddressOf(peer).ip); }
    void OnPacket(UdpHost::Peer peer, PacketView packet) override { _service.OnPacket(peer, packet); }
    void OnDisconnected(UdpHost::Peer peer) override { _service.OnDisconnected(peer); }

    void Send(ClientId client, PacketView packet, Delivery delivery) override { _host.Send(client, packet, delivery); }
    void Drop(ClientId client) override { _host.Drop(client); }

    UdpHost _host;
    RoomService _service;
};

// The relay comes first, so a failure to listen throws before there is a thread, and the port is
// read before the loop runs.
RoomServer::RoomServer(const Settings& settings)
    : _relay(std::make_unique<Relay>(settings)),
      _port(_relay->Port()),
      _thread([this](const std::stop_token& stop) { _relay->Run(stop); }) {}

// Defined here because unique_ptr needs the complete Relay to delete it.
RoomServer::~RoomServer() = default;

const RoomServerLimits& RoomServer::Limits() const {
    return _relay->Limits();
}

}  // namespace brimbo::server
