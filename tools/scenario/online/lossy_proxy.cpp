#include "scenario/online/lossy_proxy.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <map>
#include <set>
#include <system_error>

namespace brimbo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t HEADER_BYTES = 20 + 8;  // IPv4 and UDP
constexpr size_t MAX_DATAGRAM_BYTES = 2048;

struct Datagram {
    std::vector<char> bytes;
    uint16_t port;  // where it came from, and later where it goes
};

sockaddr_in Loopback(uint16_t port) {
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
}

std::optional<Datagram> Receive(int socket) {
    pollfd waiting{socket, POLLIN};
    if (poll(&waiting, 1, 1) <= 0) return std::nullopt;
    std::vector<char> bytes(MAX_DATAGRAM_BYTES);
    sockaddr_in from{};
    socklen_t length = sizeof from;
    const ssize_t size = recvfrom(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
    if (size < 0) return std::nullopt;
    bytes.resize(size);
    return Datagram{std::move(bytes), ntohs(from.sin_port)};
}

void Send(int socket, const Datagram& datagram) {
    const sockaddr_in to = Loopback(datagram.port);
    sendto(socket, datagram.bytes.data(), datagram.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

}  // namespace

LossyProxy::LossyProxy(uint16_t serverPort, NetworkConditions conditions)
    : _socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in own = Loopback(0);
    socklen_t length = sizeof own;
    auto* address = reinterpret_cast<sockaddr*>(&own);
    if (bind(_socket, address, length) != 0 || getsockname(_socket, address, &length) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open the proxy's socket");
    }
    _port = ntohs(own.sin_port);
    _thread = std::jthread([=, this](const std::stop_token& stop) { Run(stop, serverPort, conditions); });
}

LossyProxy::~LossyProxy() {
    _thread = {};
    close(_socket);
}

std::string LossyProxy::Address() const {
    return "127.0.0.1:" + std::to_string(_port);
}

void LossyProxy::Run(const std::stop_token& stop, uint16_t serverPort, NetworkConditions conditions) {
    RandomStream random(conditions.seed);
    std::multimap<Clock::time_point, Datagram> held;
    uint16_t clientPort = 0;
    std::set<uint16_t> knownPorts;
    while (!stop.stop_requested()) {
        if (std::optional<Datagram> datagram = Receive(_socket)) {
            const bool up = datagram->port != serverPort;
            (up ? _bytesUp : _bytesDown) += datagram->bytes.size() + HEADER_BYTES;
            // Each attempt to connect has a new port, and the goodbyes of the one before must not get its answers.
            if (up && knownPorts.insert(datagram->port).second) clientPort = datagram->port;
            datagram->port = up ? serverPort : clientPort;
            const std::chrono::microseconds delay(std::lround(conditions.DrawDelay(random) * 1e6));
            if (!_cut && !conditions.DrawLoss(random)) held.emplace(Clock::now() + delay, std::move(*datagram));
        }
        for (; !held.empty() && held.begin()->first <= Clock::now(); held.erase(held.begin())) {
            Send(_socket, held.begin()->second);
        }
    }
}

}  // namespace brimbo
