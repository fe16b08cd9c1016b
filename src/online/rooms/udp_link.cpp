/*
 * Carries a RoomLink over UDP. A detached thread looks the name up; Pump polls for the address,
 * dials once, and lets the host call back into OnConnected, OnPacket and OnDisconnected. The
 * game's Service and the keeper thread both pump, so one mutex covers the host, the status and the
 * packets, and Pump, Dial and the callbacks run with it held. The game sees packets and status
 * only as of its own last Service.
 */
#include "online/rooms/udp_link.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>

#include "base/text.h"
#include "protocol/rooms/room_types.h"
#include "protocol/rooms/udp_host.h"

namespace brimbo {
namespace {

using namespace std::chrono_literals;

constexpr auto KEEPER_INTERVAL = 100ms;
constexpr double FAREWELL_SECONDS = 0.5;  // how long quitting waits for the last messages to get through
constexpr int FAREWELL_WAIT_MILLISECONDS = 5;

// A name server can take longer than anyone wants to wait, so nothing ever waits for this thread.
std::future<std::optional<UdpAddress>> ResolveInBackground(const std::string& host, uint16_t port) {
    // The task holds its own copies, so the thread can outlive the link. Dropping a
    // packaged_task's future does not block, as dropping one from std::async could.
    std::packaged_task task([host, port] { return UdpAddress::Resolve(host, port); });
    auto address = task.get_future();
    std::thread(std::move(task)).detach();
    return address;
}

// The game's thread works the socket once a frame. While it cannot, say during a long load, a keeper thread does.
class UdpLink final : public RoomLink, UdpHost::Listener {
public:
    UdpLink(const std::string& host, uint16_t port) : _address(ResolveInBackground(host, port)) {}

    ~UdpLink() override {
        // Close locks the mutex itself, and std::mutex is not recursive, so it runs before the
        // lock below.
        Close();
        const std::lock_guard lock(_mutex);
        for (const double deadline = Now() + FAREWELL_SECONDS; _status != LinkStatus::CLOSED && Now() < deadline;) {
            Pump(FAREWELL_WAIT_MILLISECONDS);
        }
        // Turns any later Pump by the keeper into a no-op. The lock is released as this body ends,
        // before _keeper is joined; the keeper needs it to wake up and stop.
        _status = LinkStatus::CLOSED;
    }

    void Service(float, std::vector<Packet>& arrived) override {
        const std::lock_guard lock(_mutex);
        _lastFrame = Now();
        Pump(0);
        std::ranges::move(_arrived, std::back_inserter(arrived));
        _arrived.clear();
        _reportedStatus = _status;
    }

    void Send(PacketView packet, Delivery delivery) override {
        const std::lock_guard lock(_mutex);
        if (_status == LinkStatus::OPEN) _host.Send(_server, packet, delivery);
    }

    void Flush() override {
        const std::lock_guard lock(_mutex);
        _host.Flush();
    }

    void Close() override {
        const std::lock_guard lock(_mutex);
        // Before OPEN no packet has been accepted, so the link closes at once. An open one stays
        // OPEN until OnDisconnected and needs more pumping to get its last packets out.
        if (_status != LinkStatus::OPEN) {
            _status = LinkStatus::CLOSED;
        } else if (!std::exchange(_closing, true)) {
            _host.CloseWhenSent(_server);
        }
    }

    // As of the last Service, so that CLOSED never overtakes packets that the keeper has picked up.
    LinkStatus Status() const override { return _reportedStatus; }
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _madeAt).count();
    }
    int RoundTripMilliseconds() const override { return _roundTrip; }
    bool SpeaksOtherVersion() const override { return _otherVersion; }

    void Patience(const LinkPatience& patience) override {
        const std::lock_guard lock(_mutex);
        _patience = patience;
        if (_status == LinkStatus::OPEN) _host.Patience(_server, _patience);
    }

private:
    void Pump(int waitMilliseconds) {
        if (_status == LinkStatus::CLOSED) return;
        // Waiting 0s only polls, and get() leaves the future invalid, so Dial runs once.
        if (_address.valid() && _address.wait_for(0s) == std::future_status::ready) Dial(_address.get());
        _host.Service(waitMilliseconds, *this);
        if (_status == LinkStatus::OPEN) _roundTrip = _host.RoundTripMilliseconds(_server);
    }

    void Dial(std::optional<UdpAddress> address) {
        if (address) {
            _server = _host.Connect(*address);
        } else {
            // A failed lookup ends the attempt here, and RoomConnection reports it as UNREACHABLE
            // without sitting out its time limit.
            _status = LinkStatus::CLOSED;
        }
    }

    void KeepAlive(const std::stop_token& stop) {
        std::condition_variable_any alarm;
        std::unique_lock lock(_mutex);
        // The wait gives up the mutex while it sleeps and returns true on a stop. At 60 frames a
        // second _lastFrame is about 17 ms old and the keeper does nothing; in a 3 second load it
        // pumps about every 100 ms, as long as _patience.backgroundSeconds is not reached.
        while (!alarm.wait_for(lock, stop, KEEPER_INTERVAL, [&] { return stop.stop_requested(); })) {
            const std::chrono::duration<double> away(Now() - _lastFrame);
            if (away > KEEPER_INTERVAL && away.count() < _patience.backgroundSeconds) Pump(0);
        }
    }

    void OnConnected(UdpHost::Peer) override {
        _status = LinkStatus::OPEN;
        _host.Patience(_server, _patience);
    }
    void OnPacket(UdpHost::Peer, PacketView packet) override { _arrived.emplace_back(packet.begin(), packet.end()); }
    void OnDisconnected(UdpHost::Peer peer) override {
        _status = LinkStatus::CLOSED;
        _otherVersion = _host.ServerVersion(peer).has_value();
    }

    const std::chrono::steady_clock::time_point _madeAt = std::chrono::steady_clock::now();
    LinkStatus _reportedStatus = LinkStatus::CONNECTING;
    // These two are atomic because the keeper may write them while the game's thread reads them
    // without the lock.
    std::atomic<int> _roundTrip = 0;
    std::atomic<bool> _otherVersion = false;

    std::mutex _mutex;  // guards the rest
    std::future<std::optional<UdpAddress>> _address;
    UdpHost _host{std::nullopt, 1, RoomLimits::SERVER_MESSAGE_BYTES};
    UdpHost::Peer _server = 0;
    LinkStatus _status = LinkStatus::CONNECTING;
    bool _closing = false;
    LinkPatience _patience;
    double _lastFrame = 0;
    std::vector<Packet> _arrived;

    std::jthread _keeper{[this](const std::stop_token& stop) { KeepAlive(stop); }};  // last, so that it stops first
};

}  // namespace

RoomConnector UdpConnector(std::string_view address) {
    // The last colon splits, so "localhost:7000" gives host localhost and port 7000. An empty
    // host, a missing colon and a port that does not parse all end up as port 0 and throw.
    const size_t colon = address.rfind(':');
    const bool hasHost = colon != address.npos && colon > 0;
    const uint16_t port = hasHost ? Text::Parse<uint16_t>(address.substr(colon + 1)).value_or(0) : 0;
    if (port == 0) {
        throw std::invalid_argument("the room server's address must read host:port, not \"" + std::string(address) +
                                    "\"");
    }
    // Copies the host, since address is a view that may be gone when the connector is called.
    return [host = std::string(address.substr(0, colon)), port] { return std::make_unique<UdpLink>(host, port); };
}

}  // namespace brimbo
