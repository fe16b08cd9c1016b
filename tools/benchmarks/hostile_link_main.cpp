// A hostile neighbour on the room link: attacks the real brimbo-server from loopback while an honest player plays and
// signs in, and prints a line of JSON for each attack. The attackers speak the room protocol's transport by hand.
#include <enet/enet.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <deque>
#include <fstream>
#include <random>
#include <stop_token>
#include <thread>

#include "base/file.h"
#include "base/owned.h"
#include "base/program.h"
#include "protocol/cipher/secrets.h"
#include "protocol/rooms/connect_cookie.h"
#include "protocol/rooms/room_messages.h"
#include "scenario/backend_caller.h"
#include "scenario/honest_room_player.h"
#include "scenario/measuring.h"
#include "scenario/online/deaf_peer.h"
#include "scenario/online/fragment_liar.h"
#include "scenario/online/hand_made_peer.h"
#include "scenario/process_usage.h"
#include "scenario/room_pair.h"
#include "scenario/room_tickets.h"
#include "scenario/server_process.h"

namespace brimbo {
namespace {

using HandMade::CHANNELS;
using HandMade::Loopback;

constexpr double SEAT_SECONDS = 10;
constexpr double HOARD_SECONDS = 30;
constexpr size_t HOARDERS_PER_ADDRESS = 4;
constexpr double FLOOD_SECONDS = 8;
constexpr double FLOOD_REPEAT_SECONDS = 1;
constexpr size_t FLOOD_TRIES = 32;  // more than fit into the flood's seconds
constexpr size_t FLOOD_SOCKETS = 200;
constexpr double CROWD_SECONDS = 3;
constexpr size_t MANY_ACCOUNTS = 100'000;  // the attacker's, made beforehand
constexpr size_t PEERS_PER_ADDRESS = 8;    // as many as the server lets one address hold
constexpr double LIAR_ROUND_SECONDS = 1;
constexpr double EXCHANGE_SECONDS = 2;  // for a word between the honest pair, far more than it ever takes
constexpr auto WORD_EVERY = std::chrono::milliseconds(50);  // as often as a game sends a call, and within its budget

using Host = Owned<ENetHost, enet_host_destroy>;

ENetAddress RoomsOf(const ServerAccess& access) {
    return {Loopback(0, 0), static_cast<enet_uint16>(std::stoi(access.rooms.substr(access.rooms.rfind(':') + 1)))};
}

/// What a player sends next, on its way into a room of its own.
std::optional<Packet> Answer(PacketView arrived, const std::string& name, bool& seated) {
    const msg::FromServer message = msg::DecodeFromServer(arrived);
    if (std::holds_alternative<msg::Welcome>(message.body)) {
        return msg::Encode(msg::CreateRoom{.nickname = name});
    }
    seated = seated || std::holds_alternative<msg::Joined>(message.body);
    return std::nullopt;
}

/// Takes a room as a game does and then, once in, leaves a gap in each channel's reliable sequence and sends what the
/// server has to hold until the gap is filled. By hand, to misbehave.
class Hoarder {
public:
    Hoarder(enet_uint32 source, std::string name, int packets, std::string ticket)
        : _name(std::move(name)), _packets(packets), _ticket(std::move(ticket)) {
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
        return dropped ||
               (seated && enet_list_empty(&_peer->outgoingCommands) && enet_list_empty(&_peer->sentReliableCommands));
    }

    bool seated = false;
    bool dropped = false;

private:
    void On(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            SendReliable(msg::Encode(msg::Hello{.gameVersion = "hostile", .ticket = TicketBytes(_ticket)}));
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const Owned<ENetPacket, enet_packet_destroy> packet(event.packet);
            const bool wasSeated = seated;
            if (const auto reply = Answer({packet->data, packet->dataLength}, _name, seated)) SendReliable(*reply);
            if (seated && !wasSeated) HandMade::Hoard(*_peer, _packets);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            dropped = true;
        }
    }

    void SendReliable(const Packet& packet) {
        enet_peer_send(_peer, 0, enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    Host _host;
    ENetPeer* _peer = nullptr;
    std::string _name;
    int _packets;
    std::string _ticket;
};

/// An honest player on the game's own link, from 127.0.0.1, on its way into a room of its own.
class Honest {
public:
    Honest(const ENetAddress& server, const std::string& ticket)
        : _player({server.host, server.port}, {.nickname = "honest-" + SecureRandomHex(8), .gameVersion = "hostile"}),
          _visit(_player.Dial({HonestRoomPlayer::Ask::CREATE}, ticket)) {}
    Honest(const Honest&) = delete;

    void Step() { _player.Step(0); }
    bool Seated() const { return _visit.joined.has_value(); }
    bool Dropped() const { return _visit.step == HonestRoomPlayer::STEP::GONE; }

private:
    HonestRoomPlayer _player;
    const HonestRoomPlayer::Visit& _visit;
};

/// How long an honest player takes from dialling to sitting in a room, while the attack goes on.
std::optional<double> HonestSeat(const ENetAddress& server, const std::string& ticket,
                                 const std::function<void()>& meanwhile) {
    Honest player(server, ticket);
    const Stopwatch clock;
    while (!player.Seated() && !player.Dropped() && clock.Seconds() < SEAT_SECONDS) {
        meanwhile();
        player.Step();
    }
    return player.Seated() ? std::optional(clock.Milliseconds()) : std::nullopt;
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

/// What honest players and the server went through while an attack ran on a thread of its own.
struct Beside {
    std::vector<double> wordMilliseconds;  // between two honest players in a room
    int unanswered = 0;
    std::optional<double> seatedMilliseconds;  // of an honest player who dials halfway through
    double serverMbBefore = 0;
    double serverPeakMb = 0;
    double serverMbAfter = 0;
    double serverCores = 0;
    bool serverAlive = true;

    std::string Json() const {
        return fmt::format(
            R"("words": {}, "unanswered": {}, "word_ms_p50": {:.2f}, "word_ms_p99": {:.2f}, "word_ms_max": {:.2f}, )"
            R"("honest_seated_ms": {}, "server_mb_before": {:.1f}, "server_peak_mb": {:.1f}, "server_mb_after": )"
            R"({:.1f}, "server_cores": {:.2f}, "server_alive": {})",
            wordMilliseconds.size(), unanswered, Percentile(wordMilliseconds, 50), Percentile(wordMilliseconds, 99),
            Percentile(wordMilliseconds, 100), brimbo::Json(seatedMilliseconds), serverMbBefore, serverPeakMb,
            serverMbAfter, serverCores, serverAlive);
    }
};

/// An honest pair exchanges words in a room for the whole attack, and another player dials halfway through it.
Beside WatchHonest(ServerProcess& server, double seconds, const std::function<void(std::stop_token)>& attack) {
    const pid_t process = server.Process().Id();
    const std::string ticket = GuestRoomTickets(server.Access(), 1).front();
    RoomPair pair(server.Access());
    Beside beside{.serverMbBefore = ProcessMegabytes(process, "VmRSS:")};
    const double cpuBefore = ProcessCpuSeconds(process);
    std::jthread attacker(attack);
    const Stopwatch clock;
    while (clock.Seconds() < seconds && server.Process().IsRunning()) {
        std::this_thread::sleep_for(WORD_EVERY);
        if (const auto heard = pair.Exchange(EXCHANGE_SECONDS)) {
            beside.wordMilliseconds.push_back(*heard * 1000);
        } else {
            ++beside.unanswered;
        }
        if (!beside.seatedMilliseconds && clock.Seconds() > seconds / 2) {
            beside.seatedMilliseconds = HonestSeat(RoomsOf(server.Access()), ticket, [] {}).value_or(-1);
        }
    }
    beside.serverCores = (ProcessCpuSeconds(process) - cpuBefore) / clock.Seconds();
    beside.serverPeakMb = ProcessMegabytes(process, "VmHWM:");
    beside.serverMbAfter = ProcessMegabytes(process, "VmRSS:");
    beside.serverAlive = server.Process().IsRunning();
    return beside;
}

void LyingFragments(ServerProcess& server, size_t liars, double seconds) {
    const ENetAddress rooms = RoomsOf(server.Access());
    std::deque<FragmentLiar> crowd;
    for (size_t i = 0; i < liars; ++i) crowd.emplace_back(Loopback(4, i / PEERS_PER_ADDRESS));
    std::vector<ENetSocket> sockets;
    sockets.reserve(liars);
    for (const FragmentLiar& liar : crowd) sockets.push_back(liar.Socket());
    const Beside beside = WatchHonest(server, seconds, [&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const std::vector<uint32_t> cookies = HandMade::Cookies(sockets, rooms);
            for (size_t i = 0; i < crowd.size(); ++i) crowd[i].Dial(rooms, cookies[i]);
            for (const Stopwatch round; round.Seconds() < LIAR_ROUND_SECONDS && !stop.stop_requested();) {
                for (FragmentLiar& liar : crowd) liar.Step();
            }
            for (FragmentLiar& liar : crowd) liar.HangUp();
        }
    });
    size_t sent = 0;
    for (const FragmentLiar& liar : crowd) sent += liar.sent;
    fmt::print(R"({{"attack": "lying fragments", "liars": {}, "datagrams": {}, "fragments": {}, {}}})"
               "\n",
               liars, sent, sent * HandMade::LYING_FRAGMENTS_A_DATAGRAM, beside.Json());
}

/// Datagrams of a few bytes or none, as fast as the sockets take them.
void SmallDatagrams(ServerProcess& server, size_t sockets, size_t bytes, double seconds) {
    const ENetAddress rooms = RoomsOf(server.Access());
    std::vector<ENetSocket> flood;
    flood.reserve(sockets);
    for (size_t i = 0; i < sockets; ++i) flood.push_back(HandMade::OpenSocket(Loopback(6, i)));
    std::atomic<size_t> sent = 0;
    const Beside beside = WatchHonest(server, seconds, [&](const std::stop_token& stop) {
        std::vector<uint8_t> payload(bytes);
        const ENetBuffer buffer{payload.data(), payload.size()};
        while (!stop.stop_requested()) {
            for (const ENetSocket socket : flood) sent += enet_socket_send(socket, &rooms, &buffer, 1) >= 0 ? 1 : 0;
        }
    });
    for (const ENetSocket socket : flood) enet_socket_destroy(socket);
    fmt::print(R"({{"attack": "small datagrams", "bytes": {}, "sockets": {}, "datagrams": {}, {}}})"
               "\n",
               bytes, sockets, sent.load(), beside.Json());
}

void DeafPeers(ServerProcess& server, size_t count, double seconds) {
    const ENetAddress rooms = RoomsOf(server.Access());
    const std::vector<std::string> tickets = GuestRoomTickets(server.Access(), count, [](size_t i) {
        return DottedLoopback(static_cast<uint32_t>(0x50000 + i / PEERS_PER_ADDRESS + 1));  // as Loopback(5, ...)
    });
    std::deque<DeafPeer> deaf;
    std::vector<ENetSocket> sockets;
    sockets.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        sockets.push_back(
            deaf.emplace_back(Loopback(5, i / PEERS_PER_ADDRESS), fmt::format("deaf-{}", i), tickets[i]).Socket());
    }
    const std::vector<uint32_t> cookies = HandMade::Cookies(sockets, rooms);
    for (size_t i = 0; i < count; ++i) deaf[i].Dial(rooms, cookies[i]);
    const Packet write = DeafPeer::LongWrite();
    const Beside beside = WatchHonest(server, seconds, [&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (DeafPeer& each : deaf) each.Step(write);
        }
    });
    const auto seated = std::ranges::count_if(deaf, &DeafPeer::Seated);
    const auto dropped = std::ranges::count_if(deaf, &DeafPeer::Dropped);
    size_t written = 0;
    std::vector<double> kept;
    for (const DeafPeer& each : deaf) {
        written += each.written;
        kept.push_back(each.KeptSeconds());
    }
    fmt::print(R"({{"attack": "deaf peers", "peers": {}, "seated": {}, "dropped": {}, "kept_s_p50": {:.1f}, )"
               R"("kept_s_max": {:.1f}, "writes": {}, "write_bytes": {}, {}}})"
               "\n",
               count, seated, dropped, Percentile(kept, 50), Percentile(kept, 100), written, write.size(),
               beside.Json());
}

void Hoard(ServerProcess& server, size_t peers, int packets) {
    const ENetAddress rooms = RoomsOf(server.Access());
    const pid_t process = server.Process().Id();
    const double before = ProcessMegabytes(process, "VmRSS:");
    // A ticket is good only from the address that asked for it.
    const std::vector<std::string> tickets = GuestRoomTickets(server.Access(), peers + 2, [peers](size_t i) {
        const auto host = static_cast<uint32_t>(0x10000 + i / HOARDERS_PER_ADDRESS + 1);  // as Loopback(1, ...)
        return i < peers ? DottedLoopback(host) : std::string();
    });
    Honest honest(rooms, tickets[peers]);
    std::deque<Hoarder> hoarders;
    std::vector<ENetSocket> sockets;
    sockets.reserve(peers);
    for (size_t i = 0; i < peers; ++i) {
        sockets.push_back(
            hoarders
                .emplace_back(Loopback(1, i / HOARDERS_PER_ADDRESS), fmt::format("hoard-{}", i), packets, tickets[i])
                .Socket());
    }
    const std::vector<uint32_t> cookies = HandMade::Cookies(sockets, rooms);
    for (size_t i = 0; i < peers; ++i) hoarders[i].Dial(rooms, cookies[i]);
    HonestSignIn signIn(server.Access());
    double peak = 0;
    for (const Stopwatch clock;
         clock.Seconds() < HOARD_SECONDS && !(honest.Seated() && std::ranges::all_of(hoarders, &Hoarder::Done));) {
        for (Hoarder& hoarder : hoarders) hoarder.Step();
        honest.Step();
        peak = std::max(peak, ProcessMegabytes(process, "VmRSS:"));
    }
    const auto seated = HonestSeat(rooms, tickets[peers + 1], [&] {
        for (Hoarder& hoarder : hoarders) hoarder.Step();
        honest.Step();
    });
    const auto dropped = std::ranges::count_if(hoarders, [](const Hoarder& each) { return each.dropped; });
    const auto wereSeated = std::ranges::count_if(hoarders, [](const Hoarder& each) { return each.seated; });
    fmt::print(R"({{"attack": "hoarding peers", "peers": {}, "packets_per_channel": {}, "seated": {}, "dropped": {}, )"
               R"("server_mb_before": {:.1f}, "server_mb": {:.1f}, "honest_kept": {}, "honest_seated_ms": {}, )"
               R"("honest_signin_ms": {:.1f}}})"
               "\n",
               peers, packets, wereSeated, dropped, before, peak, honest.Seated() && !honest.Dropped(), Json(seated),
               signIn.Milliseconds());
}

/// Connects that never finish: half claim addresses that never hear back, half take a cookie and then fall silent.
class Flood {
public:
    explicit Flood(const ENetAddress& server) : _server(server) {
        for (size_t i = 0; i < FLOOD_SOCKETS; ++i) _sockets.push_back(HandMade::OpenSocket(Loopback(2, i)));
        _cookies = HandMade::Cookies({_sockets.begin() + FLOOD_SOCKETS / 2, _sockets.end()}, server);
        _cookies.insert(_cookies.begin(), FLOOD_SOCKETS / 2, 0);
    }
    ~Flood() {
        for (ENetSocket socket : _sockets) enet_socket_destroy(socket);
    }

    void Send(size_t connects) {
        for (size_t i = 0; i < connects; ++i) {
            const size_t socket = i % FLOOD_SOCKETS;
            const auto guess = static_cast<uint32_t>(_random());
            HandMade::SendConnect(_sockets[socket], _server, _cookies[socket] != 0 ? _cookies[socket] : guess,
                                  static_cast<uint32_t>(_random()));
        }
        sent += connects;
    }

    size_t sent = 0;

private:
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
    // Each try is another player's, as one player makes a room only every few seconds.
    const std::vector<std::string> tickets = GuestRoomTickets(server.Access(), FLOOD_TRIES);
    HonestSignIn signIn(server.Access());
    Stopwatch sinceBurst;
    const auto seated = HonestSeat(rooms, tickets[0], [&] {
        if (sinceBurst.Seconds() < FLOOD_REPEAT_SECONDS) return;
        flood.Send(connects);
        sinceBurst = {};
    });
    std::vector<std::optional<double>> later;
    for (const Stopwatch clock; clock.Seconds() < FLOOD_SECONDS && later.size() + 1 < FLOOD_TRIES;
         std::this_thread::sleep_for(std::chrono::milliseconds(500))) {
        flood.Send(connects);
        later.push_back(HonestSeat(rooms, tickets[later.size() + 1], [] {}));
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
    const uint32_t cookie = HandMade::Cookies({host->socket}, rooms)[0];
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
    size_t liars = 8;
    size_t deafPeers = 100;
    double seconds = 10;
    size_t floodBytes = 0;
    std::vector<std::string> only;
    app.add_option("--hoarders", hoarders, "Peers that hoard")->check(CLI::Range(1, 400))->capture_default_str();
    app.add_option("--packets", packets, "What each sends on each channel behind its gap")
        ->check(CLI::Range(1, 30'000))
        ->capture_default_str();
    app.add_option("--connects", connects, "Connects in each burst of the flood")->capture_default_str();
    app.add_option("--liars", liars, "Peers that send fragments whose counts lie")
        ->check(CLI::Range(1, 400))
        ->capture_default_str();
    app.add_option("--deaf", deafPeers, "Peers in rooms of their own that read nothing")
        ->check(CLI::Range(1, 400))
        ->capture_default_str();
    app.add_option("--bytes", floodBytes, "What each datagram of the small flood carries")
        ->check(CLI::Range(0, 64))
        ->capture_default_str();
    app.add_option("--seconds", seconds, "How long the liars and the deaf peers go on")->capture_default_str();
    const std::map<std::string, std::function<void(ServerProcess&)>> attacks{
        {"hoard", [&](ServerProcess& server) { Hoard(server, hoarders, packets); }},
        {"flood", [&](ServerProcess& server) { FloodConnects(server, connects); }},
        {"crowd", [&](ServerProcess& server) { Crowd(server, 64); }},
        {"lies", [&](ServerProcess& server) { LyingFragments(server, liars, seconds); }},
        {"deaf", [&](ServerProcess& server) { DeafPeers(server, deafPeers, seconds); }},
        {"small", [&](ServerProcess& server) { SmallDatagrams(server, 16, floodBytes, seconds); }}};
    app.add_option("--only", only, "The attacks to run, of hoard, flood, crowd, lies, deaf and small; all by default");
    CLI11_PARSE(app, argc, argv);
    if (enet_initialize() != 0) throw std::runtime_error("cannot start networking");
    for (const auto& [name, attack] : attacks) {
        if (!only.empty() && std::ranges::find(only, name) == only.end()) continue;
        const TemporaryFolder home;
        ServerProcess server(home.Path(), "127.0.0.1", {"--new-accounts", std::to_string(MANY_ACCOUNTS)});
        attack(server);
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace brimbo

int main(int argc, char** argv) {
    return brimbo::RunProgram("brimbo-hostile-link", [=] { return brimbo::Run(argc, argv); });
}
