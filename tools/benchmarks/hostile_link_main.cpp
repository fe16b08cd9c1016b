// A hostile neighbour on the room link: attacks the real brimbo-server from loopback while an honest player plays and
// signs in, and prints a line of JSON for each attack. The attackers speak the room protocol's transport by hand.
#include <enet/enet.h>

#include <CLI/CLI.hpp>
#include <deque>
#include <fstream>
#include <random>
#include <thread>

#include "base/file.h"
#include "base/owned.h"
#include "base/program.h"
#include "protocol/cipher/secrets.h"
#include "protocol/rooms/connect_cookie.h"
#include "protocol/rooms/room_messages.h"
#include "scenario/backend_caller.h"
#include "scenario/measuring.h"
#include "scenario/server_process.h"

namespace brimbo {
namespace {

constexpr size_t CHANNELS = 2;
constexpr int COOKIE_TRIES = 3;
constexpr double COOKIE_WAIT_SECONDS = 0.1;
constexpr double SEAT_SECONDS = 10;
constexpr double HOARD_SECONDS = 30;
constexpr size_t HOARDERS_PER_ADDRESS = 4;
constexpr double FLOOD_SECONDS = 8;
constexpr double FLOOD_REPEAT_SECONDS = 1;
constexpr size_t FLOOD_SOCKETS = 200;
constexpr double CROWD_SECONDS = 3;

using Host = Owned<ENetHost, enet_host_destroy>;

/// Loopback has all of 127.0.0.0/8, so each attacker can have addresses of its own: 127.0.block.index.
enet_uint32 Loopback(int block, size_t index) {
    return htonl((127U << 24) | (static_cast<uint32_t>(block) << 16) | static_cast<uint32_t>(index + 1));
}

double ProcessMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

ENetAddress RoomsOf(const ServerAccess& access) {
    return {Loopback(0, 0), static_cast<enet_uint16>(std::stoi(access.rooms.substr(access.rooms.rfind(':') + 1)))};
}

/// Asks for a cookie from each socket as a game does, and answers zero for those that get none.
std::vector<uint32_t> Cookies(const std::vector<ENetSocket>& sockets, const ENetAddress& server) {
    std::vector<std::optional<uint32_t>> cookies(sockets.size());
    Packet request = ConnectCookie::Request();
    for (int attempt = 0; attempt < COOKIE_TRIES; ++attempt) {
        for (size_t i = 0; i < sockets.size(); ++i) {
            const ENetBuffer buffer{request.data(), request.size()};
            if (!cookies[i]) enet_socket_send(sockets[i], &server, &buffer, 1);
        }
        for (const Stopwatch waiting; waiting.Seconds() < COOKIE_WAIT_SECONDS;) {
            for (size_t i = 0; i < sockets.size(); ++i) {
                std::array<uint8_t, ConnectCookie::REQUEST_BYTES> answer{};
                ENetBuffer buffer{answer.data(), answer.size()};
                ENetAddress from{};
                const int got = enet_socket_receive(sockets[i], &from, &buffer, 1);
                if (got > 0) cookies[i] = ConnectCookie::ReadAnswer({answer.data(), static_cast<size_t>(got)});
            }
        }
    }
    std::vector<uint32_t> values;
    for (const auto& cookie : cookies) values.push_back(cookie.value_or(0));
    return values;
}

/// What a player sends next, on its way into a room of its own.
std::optional<Packet> Answer(PacketView arrived, const std::string& name, bool& seated) {
    const msg::FromServer message = msg::DecodeFromServer(arrived);
    if (std::holds_alternative<msg::Welcome>(message.body)) {
        return msg::Encode(msg::CreateRoom{.nickname = name, .name = name});
    }
    seated = seated || std::holds_alternative<msg::Joined>(message.body);
    return std::nullopt;
}

/// Takes a room as a game does and then, once in, leaves a gap in each channel's reliable sequence and sends what the
/// server has to hold until the gap is filled. By hand, to misbehave.
class Hoarder {
public:
    Hoarder(enet_uint32 source, std::string name, int packets) : _name(std::move(name)), _packets(packets) {
        const ENetAddress bind{source, 0};
        _host.reset(enet_host_create(&bind, 1, CHANNELS, 0, 0));
        if (!_host) throw std::runtime_error("cannot open a socket");
        enet_socket_set_option(_host->socket, ENET_SOCKOPT_NONBLOCK, 1);
    }

    ENetSocket Socket() const { return _host->socket; }
    void Dial(const ENetAddress& server, uint32_t cookie) {
        _peer = enet_host_connect(_host.get(), &server, CHANNELS, cookie);
    }

    void Step() {
        ENetEvent event;
        while (enet_host_service(_host.get(), &event, 0) > 0) On(event);
    }

    /// Dropped, or with all of its hoard delivered.
    bool Done() const {
        return dropped || (seated && enet_list_empty(&_peer->outgoingCommands) &&
                           enet_list_empty(&_peer->sentReliableCommands));
    }

    bool seated = false;
    bool dropped = false;

private:
    void On(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            SendReliable(msg::Encode(msg::Hello{.gameVersion = "hostile"}));
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const Owned<ENetPacket, enet_packet_destroy> packet(event.packet);
            const bool wasSeated = seated;
            if (const auto reply = Answer({packet->data, packet->dataLength}, _name, seated)) SendReliable(*reply);
            if (seated && !wasSeated) Hoard();
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            dropped = true;
        }
    }

    void Hoard() {
        const Packet byte(1);
        for (enet_uint8 channel = 0; channel < CHANNELS; ++channel) {
            ++_peer->channels[channel].outgoingReliableSequenceNumber;
            for (int i = 0; i < _packets; ++i) SendReliable(byte, channel);
        }
    }

    void SendReliable(const Packet& packet, enet_uint8 channel = 0) {
        enet_peer_send(_peer, channel, enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    Host _host;
    ENetPeer* _peer = nullptr;
    std::string _name;
    int _packets;
};

/// An honest player on the game's own link, from 127.0.0.1.
class Honest final : UdpHost::Listener {
public:
    explicit Honest(const ENetAddress& server) : _name("honest-" + SecureRandomHex(8)) {
        _host.Connect({server.host, server.port});
    }

    void Step() { _host.Service(0, *this); }

    bool seated = false;
    bool dropped = false;

private:
    void OnConnected(UdpHost::Peer) override { Send(msg::Encode(msg::Hello{.gameVersion = "hostile"})); }
    void OnPacket(UdpHost::Peer, PacketView packet) override {
        if (const auto reply = Answer(packet, _name, seated)) Send(*reply);
    }
    void OnDisconnected(UdpHost::Peer) override { dropped = true; }
    void Send(const Packet& packet) { _host.Send(0, packet, Delivery::RELIABLE); }

    std::string _name;
    UdpHost _host{std::nullopt, 1, RoomLimits::SERVER_MESSAGE_BYTES};
};

/// How long an honest player takes from dialling to sitting in a room, while the attack goes on.
std::optional<double> HonestSeat(const ENetAddress& server, const std::function<void()>& meanwhile) {
    Honest player(server);
    const Stopwatch clock;
    while (!player.seated && !player.dropped && clock.Seconds() < SEAT_SECONDS) {
        meanwhile();
        player.Step();
    }
    return player.seated ? std::optional(clock.Milliseconds()) : std::nullopt;
}

/// Signs in once on another thread, and tells how long it took.
class HonestSignIn {
public:
    explicit HonestSignIn(const ServerAccess& access)
        : _thread([this, access] {
              const Stopwatch clock;
              BackendCaller(access).Join("honest-" + SecureRandomHex(8));
              milliseconds = clock.Milliseconds();
          }) {}

    double Milliseconds() {
        _thread.join();
        return milliseconds;
    }

private:
    double milliseconds = 0;
    std::thread _thread;
};

std::string Json(std::optional<double> value) {
    return value ? fmt::format("{:.1f}", *value) : "null";
}

void Hoard(ServerProcess& server, size_t peers, int packets) {
    const ENetAddress rooms = RoomsOf(server.Access());
    const pid_t process = server.Process().Id();
    const double before = ProcessMegabytes(process, "VmRSS:");
    Honest honest(rooms);
    std::deque<Hoarder> hoarders;
    std::vector<ENetSocket> sockets;
    for (size_t i = 0; i < peers; ++i) {
        sockets.push_back(hoarders.emplace_back(Loopback(1, i / HOARDERS_PER_ADDRESS), fmt::format("hoard-{}", i), packets).Socket());
    }
    const std::vector<uint32_t> cookies = Cookies(sockets, rooms);
    for (size_t i = 0; i < peers; ++i) hoarders[i].Dial(rooms, cookies[i]);
    HonestSignIn signIn(server.Access());
    double peak = 0;
    for (const Stopwatch clock; clock.Seconds() < HOARD_SECONDS && !std::ranges::all_of(hoarders, &Hoarder::Done);) {
        for (Hoarder& hoarder : hoarders) hoarder.Step();
        honest.Step();
        peak = std::max(peak, ProcessMegabytes(process, "VmRSS:"));
    }
    const auto seated = HonestSeat(rooms, [&] { for (Hoarder& hoarder : hoarders) hoarder.Step(); });
    const auto dropped = std::ranges::count_if(hoarders, [](const Hoarder& each) { return each.dropped; });
    const auto wereSeated = std::ranges::count_if(hoarders, [](const Hoarder& each) { return each.seated; });
    fmt::print(R"({{"attack": "hoarding peers", "peers": {}, "packets_per_channel": {}, "seated": {}, "dropped": {}, )"
               R"("server_mb_before": {:.1f}, "server_mb": {:.1f}, "honest_kept": {}, "honest_seated_ms": {}, )"
               R"("honest_signin_ms": {:.1f}}})"
               "\n",
               peers, packets, wereSeated, dropped, before, peak, honest.seated && !honest.dropped, Json(seated),
               signIn.Milliseconds());
}

/// Connects that never finish: half claim addresses that never hear back, half take a cookie and then fall silent.
class Flood {
public:
    explicit Flood(const ENetAddress& server) : _server(server) {
        for (size_t i = 0; i < FLOOD_SOCKETS; ++i) {
            const ENetAddress bind{Loopback(2, i), 0};
            _sockets.push_back(enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM));
            enet_socket_set_option(_sockets.back(), ENET_SOCKOPT_NONBLOCK, 1);
            if (enet_socket_bind(_sockets.back(), &bind) != 0) throw std::runtime_error("cannot bind");
        }
        _cookies = Cookies({_sockets.begin() + FLOOD_SOCKETS / 2, _sockets.end()}, server);
        _cookies.insert(_cookies.begin(), FLOOD_SOCKETS / 2, 0);
    }
    ~Flood() {
        for (ENetSocket socket : _sockets) enet_socket_destroy(socket);
    }

    void Send(size_t connects) {
        for (size_t i = 0; i < connects; ++i) SendConnect(i % FLOOD_SOCKETS);
        sent += connects;
    }

    size_t sent = 0;

private:
    void SendConnect(size_t socket) {
        struct ENET_PACKED {
            ENetProtocolHeader header;
            ENetProtocolConnect connect;
        } datagram{};
        datagram.header.peerID = htons(static_cast<enet_uint16>(ENET_PROTOCOL_MAXIMUM_PEER_ID) | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME);
        ENetProtocolConnect& connect = datagram.connect;
        connect.header = {static_cast<enet_uint8>(ENET_PROTOCOL_COMMAND_CONNECT) | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE, 0xFF, htons(1)};
        connect.outgoingPeerID = htons(static_cast<enet_uint16>(_random() % ENET_PROTOCOL_MAXIMUM_PEER_ID));
        connect.incomingSessionID = connect.outgoingSessionID = 0xFF;
        connect.mtu = htonl(ENET_HOST_DEFAULT_MTU);
        connect.windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
        connect.channelCount = htonl(CHANNELS);
        connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
        connect.packetThrottleAcceleration = connect.packetThrottleDeceleration = htonl(2);
        connect.connectID = static_cast<enet_uint32>(_random());
        connect.data = _cookies[socket] != 0 ? _cookies[socket] : static_cast<enet_uint32>(_random());
        const ENetBuffer buffer{&datagram, sizeof datagram};
        enet_socket_send(_sockets[socket], &_server, &buffer, 1);
    }

    ENetAddress _server;
    std::vector<ENetSocket> _sockets;
    std::vector<uint32_t> _cookies;
    std::mt19937 _random{std::random_device{}()};
};

void FloodConnects(ServerProcess& server, size_t connects) {
    const ENetAddress rooms = RoomsOf(server.Access());
    Flood flood(rooms);
    flood.Send(connects);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    HonestSignIn signIn(server.Access());
    Stopwatch sinceBurst;
    const auto seated = HonestSeat(rooms, [&] {
        if (sinceBurst.Seconds() < FLOOD_REPEAT_SECONDS) return;
        flood.Send(connects);
        sinceBurst = {};
    });
    std::vector<std::optional<double>> later;
    for (const Stopwatch clock; clock.Seconds() < FLOOD_SECONDS; std::this_thread::sleep_for(std::chrono::milliseconds(500))) {
        flood.Send(connects);
        later.push_back(HonestSeat(rooms, [] {}));
    }
    const auto refused = std::ranges::count_if(later, [](const auto& each) { return !each; });
    fmt::print(R"({{"attack": "connect flood", "connects_a_second": {}, "connects": {}, "honest_seated_ms": {}, )"
               R"("honest_refused": {}, "honest_tries": {}, "honest_signin_ms": {:.1f}, "server_mb": {:.1f}}})"
               "\n",
               connects, flood.sent, Json(seated), refused, later.size(), signIn.Milliseconds(),
               ProcessMegabytes(server.Process().Id(), "VmRSS:"));
}

/// Many players from one address, each doing everything right.
void Crowd(ServerProcess& server, size_t peers) {
    const ENetAddress rooms = RoomsOf(server.Access());
    const ENetAddress bind{Loopback(3, 0), 0};
    const Host host(enet_host_create(&bind, peers, CHANNELS, 0, 0));
    enet_socket_set_option(host->socket, ENET_SOCKOPT_NONBLOCK, 1);
    const uint32_t cookie = Cookies({host->socket}, rooms)[0];
    for (size_t i = 0; i < peers; ++i) enet_host_connect(host.get(), &rooms, CHANNELS, cookie);
    size_t connected = 0;
    ENetEvent event;
    for (const Stopwatch clock; clock.Seconds() < CROWD_SECONDS;) {
        while (enet_host_service(host.get(), &event, 1) > 0) connected += event.type == ENET_EVENT_TYPE_CONNECT;
    }
    fmt::print(R"({{"attack": "peers from one address", "tried": {}, "connected": {}}})"
               "\n",
               peers, connected);
}

int Run(int argc, char** argv) {
    CLI::App app("Attacks the room link of a real server while an honest player plays, and prints JSON lines.");
    size_t hoarders = 100;
    int packets = 20'000;
    size_t connects = 4'000;
    app.add_option("--hoarders", hoarders, "Peers that hoard")->check(CLI::Range(1, 400))->capture_default_str();
    app.add_option("--packets", packets, "What each sends on each channel behind its gap")
        ->check(CLI::Range(1, 30'000))
        ->capture_default_str();
    app.add_option("--connects", connects, "Connects in each burst of the flood")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    if (enet_initialize() != 0) throw std::runtime_error("cannot start networking");
    for (const auto& attack : std::vector<std::function<void(ServerProcess&)>>{
             [&](ServerProcess& server) { Hoard(server, hoarders, packets); },
             [&](ServerProcess& server) { FloodConnects(server, connects); },
             [&](ServerProcess& server) { Crowd(server, 64); }}) {
        const TemporaryFolder home;
        ServerProcess server(home.Path());
        attack(server);
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace brimbo

int main(int argc, char** argv) {
    return brimbo::RunProgram("brimbo-hostile-link", [=] { return brimbo::Run(argc, argv); });
}
