// A hostile neighbour against the rooms of the real brimbo-server, over loopback, while an honest player asks for
// rooms and calls the backends. The attacker's peers come from many loopback addresses, each a socket of its own, and
// whoever the server drops dials again at once. Each has a guest account of its own, made beforehand from its address,
// and asks the backend for a new room ticket before each dial, as the game does. Prints a line of JSON for each attack.
#include <arpa/inet.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <deque>
#include <map>
#include <thread>

#include "base/date_time.h"
#include "base/file.h"
#include "base/program.h"
#include "protocol/backend/economy_calls.h"
#include "protocol/cipher/secrets.h"
#include "protocol/rooms/room_messages.h"
#include "protocol/rooms/udp_host.h"
#include "scenario/backend_caller.h"
#include "scenario/honest_room_player.h"
#include "scenario/measuring.h"
#include "scenario/room_tickets.h"
#include "scenario/server_process.h"
#include "server/operator_desk.h"
#include "server/store/players.h"

namespace brimbo {
namespace {

constexpr const char* GAME_VERSION = "1.3.2";
constexpr double DIALS_PER_SECOND = 2000;
constexpr double CONNECT_SECONDS = 4;  // as long as the game waits for a welcome
constexpr int CONNECT_ATTEMPTS = 4;    // and as often as it tries
constexpr double SETTLE_SECONDS = 30;  // at most, for the attacker to take what it can
constexpr int HONEST_LEVEL = 1;
constexpr int STRANGERS_LEVEL = 2;  // of the attacker's rooms
constexpr int NOBODYS_LEVEL = 7;    // what the scanners ask for, so that every search finds nothing
constexpr double BACKEND_CALL_SECONDS = 0.02;
constexpr double JOIN_SPACING_SECONDS = 0.05;
constexpr size_t MANY_ACCOUNTS = 100'000;      // the attacker's, made beforehand
constexpr double ABANDON_SETTLE_SECONDS = 15;  // longer than an abandoned room lasts
constexpr int HONEST_ROOMS = 20;
constexpr double HONEST_ROOM_SPACING_SECONDS = 1;
constexpr size_t TICKET_FETCHERS = 8;
constexpr double REFUSED_TICKET_PAUSE_SECONDS = 0.05;
constexpr size_t GUEST_ACCOUNTS = 40;          // the honest joiner's, taken in turn as a café's players would be
constexpr double NEWCOMER_WATCH_SECONDS = 10;  // how long the honest newcomer's place is watched

UdpAddress Loopback(uint32_t host) {
    return {htonl(0x7F000000 + host), 0};
}

UdpAddress RoomsOf(const ServerAccess& access) {
    const size_t colon = access.rooms.rfind(':');
    const auto port = static_cast<uint16_t>(std::stoi(access.rooms.substr(colon + 1)));
    return *UdpAddress::Resolve(access.rooms.substr(0, colon), port);
}

PropertyTable Lobby(int level) {
    return {{"gt", 0}, {"ml", level}};
}

RoomOptions OpenRoom(int level) {
    return {.maxPlayers = 2, .properties = Lobby(level), .lobbyKeys = {"gt", "ml"}};
}

// What a match against the computer looks like: closed, and full with its one player. It has begun.
RoomOptions AgainstTheComputer() {
    return {.maxPlayers = 1, .open = false, .properties = Lobby(STRANGERS_LEVEL), .lobbyKeys = {"gt", "ml"}};
}

// It lingers, empty, for as long as a room may.
RoomOptions AbandonedRoom() {
    RoomOptions options = OpenRoom(STRANGERS_LEVEL);
    options.emptyRoomMilliseconds = RoomLimits::EMPTY_ROOM_MILLISECONDS;
    return options;
}

ServerProcess HostileServer(const TemporaryFolder& home) {
    return ServerProcess(home.Path(), "127.0.0.1", {"--new-accounts", std::to_string(MANY_ACCOUNTS)});
}

void Send(UdpHost& host, UdpHost::Peer peer, const msg::FromClient& message) {
    host.Send(peer, msg::Encode(message), Delivery::RELIABLE);
}

enum class Role { SILENT, GREETER, HOLDER, SITTER, SCANNER, ABANDONER };

/// Room tickets for the attacker's peers, each from its account's address, on threads of their own: a peer waits for
/// one before each dial. A refused one is asked for again a little later.
class TicketFetchers {
public:
    TicketFetchers(const ServerAccess& access) : _access(access) {
        for (size_t i = 0; i < TICKET_FETCHERS; ++i) {
            _threads.emplace_back([this](const std::stop_token& stop) { Fetch(stop); });
        }
    }

    void Ask(size_t peer, const GuestSession& account) {
        const std::scoped_lock lock(_mutex);
        _asked.emplace_back(peer, account);
    }

    /// The peers whose tickets have come, with them.
    std::vector<std::pair<size_t, std::string>> Take() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_fetched, {});
    }

    std::atomic<size_t> refused = 0;

private:
    void Fetch(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::optional<std::pair<size_t, GuestSession>> next;
            {
                const std::scoped_lock lock(_mutex);
                if (!_asked.empty()) next = _asked.front(), _asked.pop_front();
            }
            if (!next) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            Deliver(*next, RoomTicketFor(_access, next->second));
        }
    }

    void Deliver(const std::pair<size_t, GuestSession>& asked, const std::optional<std::string>& ticket) {
        if (!ticket) {
            ++refused;
            std::this_thread::sleep_for(std::chrono::duration<double>(REFUSED_TICKET_PAUSE_SECONDS));
        }
        const std::scoped_lock lock(_mutex);
        if (ticket) {
            _fetched.emplace_back(asked.first, *ticket);
        } else {
            _asked.push_back(asked);
        }
    }

    ServerAccess _access;
    std::mutex _mutex;
    std::deque<std::pair<size_t, GuestSession>> _asked;
    std::vector<std::pair<size_t, std::string>> _fetched;
    std::vector<std::jthread> _threads;  // last, so that they stop first
};

/// The attacker. Silent peers never greet, greeters never ask for a room, holders sit in rooms of their own that wait
/// for an opponent, sitters in rooms of their own in which a match against the computer has begun, scanners keep
/// asking for a random room that nobody has, and abandoners make a room, leave it and dial again. Runs on a thread of
/// its own.
class Swarm {
public:
    Swarm(const ServerAccess& access, size_t perAddress, double asksPerSecond)  // by each scanner
        : _server(RoomsOf(access)), _perAddress(perAddress), _asksPerSecond(asksPerSecond), _tickets(access) {}

    /// The address that the next peers but `offset` dial from, where their accounts must be made.
    std::function<std::string(size_t)> Sources(size_t offset = 0) const {
        return [offset, perAddress = _perAddress, first = _peers.size()](size_t i) {
            return DottedLoopback(static_cast<uint32_t>(0x010000 + (first + offset + i) / perAddress + 1));
        };
    }

    /// Each asks for a new ticket of its account before each dial, if given one.
    void Add(Role role, size_t count, const std::vector<GuestSession>& accounts = {}) {
        for (size_t i = 0; i < count; ++i) {
            if (_peers.size() % _perAddress == 0) _sockets.push_back(std::make_unique<Socket>(*this, _sockets.size()));
            _peers.push_back({role, _sockets.size() - 1, i < accounts.size() ? accounts[i] : GuestSession{}});
            Queue(_peers.size() - 1);
            if (role == Role::SCANNER) _scanners.push_back(_peers.size() - 1);
        }
        _askingSince = ProgramSeconds();
    }

    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Dial();
            Ask();
            for (auto& socket : _sockets) socket->host.Service(0, *socket);
            Abandon();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    size_t Addresses() const { return _sockets.size(); }
    size_t TicketsRefused() const { return _tickets.refused; }

    std::atomic<size_t> dialled = 0;
    std::atomic<size_t> connected = 0;
    std::atomic<size_t> inRooms = 0;
    std::atomic<size_t> dropped = 0;
    std::atomic<size_t> answers = 0;
    std::atomic<size_t> roomsMade = 0;
    std::atomic<size_t> roomsRefused = 0;

private:
    struct Peer {
        Role role;
        size_t socket;
        GuestSession account;
        std::string ticket = {};
        UdpHost::Peer slot = 0;
        bool connected = false;
        bool welcomed = false;
        bool inRoom = false;
    };

    struct Socket final : UdpHost::Listener {
        Socket(Swarm& swarm, size_t index)
            : swarm(swarm),
              host(Loopback(0x010000 + index + 1), 2 * swarm._perAddress, RoomLimits::SERVER_MESSAGE_BYTES) {}

        void OnConnected(UdpHost::Peer peer) override { swarm.OnConnected(*this, bySlot.at(peer)); }
        void OnPacket(UdpHost::Peer peer, PacketView packet) override {
            swarm.OnPacket(*this, bySlot.at(peer), packet);
        }
        void OnDisconnected(UdpHost::Peer peer) override { swarm.OnDisconnected(bySlot.extract(peer).mapped()); }

        Swarm& swarm;
        UdpHost host;
        std::map<UdpHost::Peer, size_t> bySlot;
    };

    // A peer without an account dials at once; one with an account once it has a new ticket.
    void Queue(size_t index) {
        const Peer& peer = _peers[index];
        peer.account.session.empty() ? _toDial.push_back(index) : _tickets.Ask(index, peer.account);
    }

    void Dial() {
        for (auto& [index, ticket] : _tickets.Take()) {
            _peers[index].ticket = std::move(ticket);
            _toDial.push_back(index);
        }
        const auto due = static_cast<size_t>(std::max(0.0, (ProgramSeconds() - _dialledAt) * DIALS_PER_SECOND)) + 1;
        for (size_t i = 0; i < due && !_toDial.empty(); ++i) {
            Peer& peer = _peers[_toDial.front()];
            Socket& socket = *_sockets[peer.socket];
            peer.slot = socket.host.Connect(_server);
            socket.bySlot[peer.slot] = _toDial.front();
            _toDial.pop_front();
            ++dialled;
        }
        _dialledAt = ProgramSeconds();
    }

    // In turn, and without waiting for the answers.
    void Ask() {
        const auto due = static_cast<size_t>((ProgramSeconds() - _askingSince) * _asksPerSecond * _scanners.size());
        for (size_t tried = 0; _asked < due && tried < _scanners.size(); ++tried) {
            Peer& peer = _peers[_scanners[_nextScanner++ % _scanners.size()]];
            if (!peer.welcomed) continue;
            ++_asked;
            Send(_sockets[peer.socket]->host, peer.slot, msg::JoinRandomRoom{"scanner", Lobby(NOBODYS_LEVEL)});
        }
        _asked = std::max(_asked, due - std::min(due, _scanners.size()));  // no more than a round behind
    }

    void OnConnected(Socket& socket, size_t index) {
        Peer& peer = _peers[index];
        peer.connected = true;
        ++connected;
        if (peer.role == Role::SILENT) return;
        Send(socket.host, peer.slot, msg::Hello{.gameVersion = GAME_VERSION, .ticket = TicketBytes(peer.ticket)});
    }

    void OnPacket(Socket& socket, size_t index, PacketView packet) {
        Peer& peer = _peers[index];
        const auto body = msg::DecodeFromServer(packet).body;
        if (std::holds_alternative<msg::Welcome>(body)) {
            peer.welcomed = true;
            if (peer.role == Role::HOLDER) {
                Send(socket.host, peer.slot, msg::CreateRoom{"holder", "", OpenRoom(STRANGERS_LEVEL)});
            }
            if (peer.role == Role::SITTER)
                Send(socket.host, peer.slot, msg::CreateRoom{"sitter", "", AgainstTheComputer()});
            if (peer.role == Role::ABANDONER)
                Send(socket.host, peer.slot, msg::CreateRoom{"abandoner", "", AbandonedRoom()});
        } else if (std::holds_alternative<msg::Joined>(body)) {
            peer.inRoom = true;
            ++inRooms;
            if (peer.role == Role::ABANDONER) ++roomsMade, _toAbandon.push_back(index);
        } else if (std::holds_alternative<msg::JoinFailed>(body)) {
            if (peer.role == Role::SCANNER) ++answers;
            if (peer.role == Role::ABANDONER) ++roomsRefused, _toAbandon.push_back(index);
        }
    }

    // Hangs up on the server, outside of a service, and dials again.
    void Abandon() {
        for (const size_t index : std::exchange(_toAbandon, {})) {
            Peer& peer = _peers[index];
            Socket& socket = *_sockets[peer.socket];
            if (!socket.bySlot.contains(peer.slot)) continue;
            socket.host.Drop(peer.slot);
            socket.bySlot.erase(peer.slot);
            OnDisconnected(index);
        }
    }

    void OnDisconnected(size_t index) {
        Peer& peer = _peers[index];
        connected -= peer.connected ? 1 : 0;
        inRooms -= peer.inRoom ? 1 : 0;
        dropped += peer.connected ? 1 : 0;
        peer = {peer.role, peer.socket, peer.account};
        Queue(index);
    }

    UdpAddress _server;
    size_t _perAddress;
    double _asksPerSecond;
    std::vector<std::unique_ptr<Socket>> _sockets;
    std::vector<Peer> _peers;
    std::deque<size_t> _toDial;
    double _dialledAt = ProgramSeconds();
    std::vector<size_t> _scanners;
    std::vector<size_t> _toAbandon;
    size_t _nextScanner = 0;
    double _askingSince = ProgramSeconds();
    size_t _asked = 0;
    TicketFetchers _tickets;  // last, so that it stops first
};

/// An honest player, on 127.0.0.1 from the main thread, who goes the game's way into a room: a new ticket, then a
/// random join, and a room of its own when that finds nothing. Or a friend's way, by a room's name. Given several
/// accounts, it takes them in turn, as the players of a café.
class Honest {
public:
    using Ask = HonestRoomPlayer::Ask;
    using Visit = HonestRoomPlayer::Visit;

    Honest(const ServerAccess& access, std::vector<GuestSession> accounts, std::string nickname = "honest")
        : _access(access),
          _accounts(std::move(accounts)),
          _player(RoomsOf(access), {.nickname = std::move(nickname),
                                    .gameVersion = GAME_VERSION,
                                    .room = OpenRoom(HONEST_LEVEL),
                                    .lookingFor = Lobby(HONEST_LEVEL),
                                    .from = Loopback(1)}) {}

    /// Connected, greeted and in a room, trying as often as the game does: the seconds that took, or nothing.
    std::optional<double> ReachRoom() {
        const double start = ProgramSeconds();
        for (int attempt = 0; attempt < CONNECT_ATTEMPTS; ++attempt) {
            const Visit& visit = Go({Ask::RANDOM});
            if (visit.step == HonestRoomPlayer::STEP::IN_ROOM) return _player.Leave(visit), ProgramSeconds() - start;
            _player.Leave(visit);
        }
        return std::nullopt;
    }

    /// A room that random joins find, for as long as this lives.
    void Host() {
        if (Go({Ask::CREATE}).step != HonestRoomPlayer::STEP::IN_ROOM) {
            throw std::runtime_error("the honest host got no room");
        }
    }

    /// Seconds until the server dropped it from the room that it is in, or the whole time if it did not.
    double Holds(double seconds) {
        const double start = ProgramSeconds();
        while (_player.InAnyRoom() && ProgramSeconds() < start + seconds) _player.Step(1);
        return ProgramSeconds() - start;
    }

    /// From asking for a random room to the server's answer.
    std::optional<double> JoinRandom() {
        const Visit& visit = Go({Ask::RANDOM});
        const std::optional<double> wait =
            visit.answeredAt ? std::optional(*visit.answeredAt - visit.askedAt) : std::nullopt;
        _player.Leave(visit);
        return wait;
    }

    /// Makes a room, named or not, and stays in it if it may: the room, or nothing when refused or unanswered.
    std::optional<msg::Joined> Make(const std::string& name = "") { return Stay(Go({Ask::CREATE, name})); }
    std::optional<msg::Joined> Join(const std::string& name) { return Stay(Go({Ask::JOIN, name})); }
    void LeaveAll() { _player.LeaveAll(); }

private:
    const Visit& Go(Ask ask) {
        const std::string ticket = RoomTicketFor(_access, _accounts[_nextAccount++ % _accounts.size()]).value_or("");
        return _player.Go(std::move(ask), ticket, CONNECT_SECONDS);
    }

    std::optional<msg::Joined> Stay(const Visit& visit) {
        const std::optional<msg::Joined> joined = visit.joined;
        if (!joined) _player.Leave(visit);
        return joined;
    }

    ServerAccess _access;
    std::vector<GuestSession> _accounts;
    size_t _nextAccount = 0;
    HonestRoomPlayer _player;
};

/// An honest player who calls the game backend all along, on a thread of its own.
class BackendUser {
public:
    explicit BackendUser(const ServerAccess& access) : _caller(access) {
        _caller.Join("HONEST-NEIGHBOUR");
        _thread = std::jthread([this](const std::stop_token& stop) { Call(stop); });
    }

    /// Stops it, and returns the 99th percentile of its calls in milliseconds.
    double P99() {
        _thread.request_stop();
        _thread.join();
        return Percentile(_latenciesMs, 99);
    }

private:
    void Call(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const Stopwatch call;
            _caller.Try(backend::AddCurrency{{backend::COIN_CURRENCY, 1}});
            _latenciesMs.push_back(call.Milliseconds());
            std::this_thread::sleep_for(std::chrono::duration<double>(BACKEND_CALL_SECONDS));
        }
    }

    BackendCaller _caller;
    std::vector<double> _latenciesMs;
    std::jthread _thread;
};

void AwaitSwarm(const std::function<bool()>& settled, double seconds) {
    const double start = ProgramSeconds();
    while (!settled() && ProgramSeconds() < start + seconds) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// 4,000 completed connections, half of which never greet and half never ask for a room.
bool IdleConnections(size_t peers, size_t perAddress) {
    const TemporaryFolder home;
    ServerProcess server = HostileServer(home);
    Swarm swarm(server.Access(), perAddress, 0);
    swarm.Add(Role::SILENT, peers / 2);
    swarm.Add(Role::GREETER, peers - peers / 2, GuestSessions(server.Access(), peers - peers / 2, swarm.Sources()));
    BackendUser backend(server.Access());
    std::jthread attack([&](const std::stop_token& stop) { swarm.Run(stop); });
    AwaitSwarm([&] { return swarm.connected >= peers; }, SETTLE_SECONDS);
    const size_t held = swarm.connected;

    Honest honest(server.Access(), GuestSessions(server.Access(), 1));
    const std::optional<double> reached = honest.ReachRoom();
    fmt::print(R"({{"attack":"idle connections","peers":{},"addresses":{},"held":{},"dropped_by_server":{},)"
               R"("honest_in_room":{},"honest_room_s":{:.2f},"backend_ms_p99":{:.2f}}})"
               "\n",
               peers, swarm.Addresses(), held, swarm.dropped.load(), reached.has_value(),
               reached.value_or(CONNECT_ATTEMPTS * CONNECT_SECONDS), backend.P99());
    return reached.has_value();
}

// Accounts made two days ago, as an established player's were.
std::vector<GuestSession> Established(const TemporaryFolder& home, std::vector<GuestSession> accounts) {
    server::OperatorDesk(home.Path()).Database().Transact([&](server::Transaction& db) {
        for (const GuestSession& account : accounts) {
            server::WriteCreatedAt(db, account.player, DateTime::UtcNow().Ticks() - 2 * TICKS_PER_DAY);
        }
    });
    return accounts;
}

// Every place taken by a newcomer who sits alone in a match against the computer, and dials again when dropped.
bool SittingClients(size_t peers, size_t perAddress) {
    const TemporaryFolder home;
    ServerProcess server = HostileServer(home);
    Swarm swarm(server.Access(), perAddress, 0);
    swarm.Add(Role::SITTER, peers, GuestSessions(server.Access(), peers, swarm.Sources()));
    const std::vector<GuestSession> honest = GuestSessions(server.Access(), 2);
    BackendUser backend(server.Access());
    std::jthread attack([&](const std::stop_token& stop) { swarm.Run(stop); });
    AwaitSwarm([&] { return swarm.dialled >= peers && swarm.connected >= peers; }, SETTLE_SECONDS);
    const size_t held = swarm.inRooms;
    const size_t connected = swarm.connected;
    const size_t droppedBefore = swarm.dropped;

    Honest established(server.Access(), Established(home, {honest[0]}));
    const std::optional<double> reached = established.ReachRoom();
    Honest newcomer(server.Access(), {honest[1]});
    const Stopwatch newcomerClock;
    const bool newcomerIn = newcomer.Make().has_value();
    const double newcomerRoomS = newcomerClock.Seconds();
    const double newcomerHeldS = newcomerIn ? newcomer.Holds(NEWCOMER_WATCH_SECONDS) : 0;
    fmt::print(
        R"({{"attack":"sitting clients","peers":{},"addresses":{},"connected":{},"in_rooms":{},"made_way":{},)"
        R"("tickets_refused":{},"honest_in_room":{},"honest_room_s":{:.2f},"newcomer_in_room":{},)"
        R"("newcomer_room_s":{:.2f},"newcomer_held_s":{:.1f},"newcomer_watched_s":{:.0f},"backend_ms_p99":{:.2f}}})"
        "\n",
        peers, swarm.Addresses(), connected, held, swarm.dropped - droppedBefore, swarm.TicketsRefused(),
        reached.has_value(), reached.value_or(CONNECT_ATTEMPTS * CONNECT_SECONDS), newcomerIn, newcomerRoomS,
        newcomerHeldS, NEWCOMER_WATCH_SECONDS, backend.P99());
    return reached.has_value() && *reached <= 3;
}

// Rooms by the thousand, of established accounts, and clients that ask for a random room that none of them matches.
bool Scanners(size_t rooms, size_t scanners, double asksPerSecond, size_t perAddress, double seconds) {
    const TemporaryFolder home;
    ServerProcess server = HostileServer(home);
    Swarm swarm(server.Access(), perAddress, asksPerSecond);
    // Accounts that have waited a day, or newcomers would hold a quarter of the places and no more.
    const std::vector<GuestSession> attackers =
        Established(home, GuestSessions(server.Access(), rooms + scanners, swarm.Sources()));
    swarm.Add(Role::HOLDER, rooms, {attackers.begin(), attackers.begin() + static_cast<ptrdiff_t>(rooms)});
    std::jthread attack([&](const std::stop_token& stop) { swarm.Run(stop); });
    AwaitSwarm([&] { return swarm.inRooms >= rooms; }, SETTLE_SECONDS);
    const size_t held = swarm.inRooms;
    attack = {};
    swarm.Add(Role::SCANNER, scanners, {attackers.begin() + static_cast<ptrdiff_t>(rooms), attackers.end()});
    BackendUser backend(server.Access());
    attack = std::jthread([&](const std::stop_token& stop) { swarm.Run(stop); });

    Honest host(server.Access(), Established(home, GuestSessions(server.Access(), 1)));
    host.Host();
    Honest guest(server.Access(), Established(home, GuestSessions(server.Access(), GUEST_ACCOUNTS)));
    std::vector<double> waits;
    const double start = ProgramSeconds();
    size_t unanswered = 0;
    for (; ProgramSeconds() < start + seconds;
         std::this_thread::sleep_for(std::chrono::duration<double>(JOIN_SPACING_SECONDS))) {
        const auto wait = guest.JoinRandom();
        wait ? waits.push_back(*wait * 1000) : void(++unanswered);
    }
    const double answersPerSecond = static_cast<double>(swarm.answers) / (ProgramSeconds() - start);
    const double p99 = Percentile(waits, 99);
    fmt::print(R"({{"attack":"scanners","rooms":{},"scanners":{},"addresses":{},"scans_answered_per_second":{:.0f},)"
               R"("dropped_by_server":{},"joins":{},"unanswered":{},"join_ms_p50":{:.2f},"join_ms_p99":{:.2f},)"
               R"("join_ms_max":{:.2f},"backend_ms_p99":{:.2f}}})"
               "\n",
               held, scanners, swarm.Addresses(), answersPerSecond, swarm.dropped.load(), waits.size(), unanswered,
               Percentile(waits, 50), p99, Percentile(waits, 100), backend.P99());
    return unanswered == 0 && p99 < 50;
}

// Clients that make a room, leave it to linger empty and dial again for the next, while honest players make theirs.
bool AbandonedRooms(size_t addresses, size_t perAddress) {
    const TemporaryFolder home;
    ServerProcess server = HostileServer(home);
    const size_t peers = addresses * perAddress;
    Swarm swarm(server.Access(), perAddress, 0);
    swarm.Add(Role::ABANDONER, peers, GuestSessions(server.Access(), peers, swarm.Sources()));
    const std::vector<GuestSession> honest = GuestSessions(server.Access(), HONEST_ROOMS);
    std::jthread attack([&](const std::stop_token& stop) { swarm.Run(stop); });
    std::this_thread::sleep_for(std::chrono::duration<double>(ABANDON_SETTLE_SECONDS));

    int refused = 0;
    const size_t madeBefore = swarm.roomsMade;
    const double start = ProgramSeconds();
    for (const GuestSession& account : honest) {
        Honest player(server.Access(), {account});
        refused += player.Make() ? 0 : 1;
        std::this_thread::sleep_for(std::chrono::duration<double>(HONEST_ROOM_SPACING_SECONDS));
    }
    const double seconds = ProgramSeconds() - start;
    fmt::print(R"({{"attack":"abandoned rooms","addresses":{},"peers":{},"rooms_made":{},)"
               R"("rooms_made_per_second_during":{:.0f},"rooms_refused":{},"tickets_refused":{},"honest_tries":{},)"
               R"("honest_refused":{}}})"
               "\n",
               addresses, peers, swarm.roomsMade.load(), static_cast<double>(swarm.roomsMade - madeBefore) / seconds,
               swarm.roomsRefused.load(), swarm.TicketsRefused(), HONEST_ROOMS, refused);
    return refused == 0;
}

std::vector<GuestSession> Named(const ServerAccess& access, const std::string& name) {
    std::vector<GuestSession> account = GuestSessions(access, 1);
    BackendCaller caller(access);
    caller.ticket = account[0].session;
    caller.Must(backend::SetDisplayName{name, std::nullopt, SecureRandomHex(16)});
    return account;
}

// A stranger makes a room named after a friend's nickname before the friend does, and then joins it under the
// friend's name.
bool Squatter() {
    const TemporaryFolder home;
    ServerProcess server = HostileServer(home);
    Honest squatter(server.Access(), Named(server.Access(), "Mallory"), "Mallory");
    const bool squatted = squatter.Make("Hanako").has_value();
    Honest host(server.Access(), Named(server.Access(), "Hanako"), "Hanako");
    const bool hosted = host.Make("Hanako").has_value();
    Honest impostor(server.Access(), Named(server.Access(), "Mina"), "Darius");
    const std::optional<msg::Joined> posed = impostor.Join("hanako");
    const bool asFriend = posed && posed->players.size() == 2 && posed->players[1].nickname == "Darius";
    impostor.LeaveAll();
    Honest guest(server.Access(), Named(server.Access(), "Darius"), "Darius");
    const std::optional<msg::Joined> joined = guest.Join("hanako");
    const bool withFriend = joined && joined->players.size() == 2 && joined->players[0].nickname == "Hanako";
    fmt::print(R"({{"attack":"friend's name","squatter_got_it":{},"friend_made_it":{},"impostor_as_friend":{},)"
               R"("guest_with_friend":{}}})"
               "\n",
               squatted, hosted, asFriend, withFriend);
    host.LeaveAll(), guest.LeaveAll(), squatter.LeaveAll();
    return !squatted && hosted && !asFriend && withFriend;
}

int Run(int argc, char** argv) {
    CLI::App app("Attacks the real server's rooms while an honest player plays, and prints a line of JSON for each.");
    size_t idlers = 4000;
    size_t sitters = 4000;
    size_t rooms = 3500;
    size_t scanners = 100;
    double asks = 150;
    size_t idlePerAddress = 8;
    size_t perAddress = 8;
    size_t abandoners = 24;
    double seconds = 10;
    app.add_option("--idlers", idlers, "Connections that never greet or never ask")->capture_default_str();
    app.add_option("--sitters", sitters, "Clients that sit in rooms of their own")->capture_default_str();
    app.add_option("--rooms", rooms, "The attacker's rooms")->capture_default_str();
    app.add_option("--scanners", scanners, "Clients asking for random rooms")->capture_default_str();
    app.add_option("--asks", asks, "Random joins a second by each of them")->capture_default_str();
    app.add_option("--idlers-per-address", idlePerAddress, "The idle and sitting clients on each loopback address")
        ->check(CLI::Range(1, 4000))
        ->capture_default_str();
    app.add_option("--per-address", perAddress, "The scanners and their rooms on each loopback address")
        ->check(CLI::Range(1, 4000))
        ->capture_default_str();
    app.add_option("--abandoning-addresses", abandoners, "Addresses that make rooms and leave them, 8 clients each")
        ->capture_default_str();
    app.add_option("--seconds", seconds, "How long the honest player joins")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    const bool idle = IdleConnections(idlers, idlePerAddress);
    const bool sitting = SittingClients(sitters, idlePerAddress);
    const bool scans = Scanners(rooms, scanners, asks, perAddress, seconds);
    const bool abandoned = AbandonedRooms(abandoners, perAddress);
    const bool named = Squatter();
    return idle && sitting && scans && abandoned && named ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace brimbo

int main(int argc, char** argv) {
    return brimbo::RunProgram("brimbo-hostile-rooms", [=] { return brimbo::Run(argc, argv); });
}
