#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "scenario/online/network_conditions.h"

namespace brimbo {

/// Stands between one client and a room server on loopback, and delays, reorders and loses their real datagrams.
/// Give each client a proxy of its own, and Address() in place of the server's.
class LossyProxy {
public:
    LossyProxy(uint16_t serverPort, NetworkConditions conditions);
    ~LossyProxy();

    std::string Address() const;
    /// From now on nothing gets through, as when a cable is pulled.
    void Cut() { _cut = true; }

    /// What each side has put on the wire, IP and UDP headers included.
    size_t BytesUp() const { return _bytesUp; }
    size_t BytesDown() const { return _bytesDown; }

private:
    void Run(const std::stop_token& stop, uint16_t serverPort, NetworkConditions conditions);

    int _socket;
    uint16_t _port = 0;
    std::atomic<bool> _cut = false;
    std::atomic<size_t> _bytesUp = 0;
    std::atomic<size_t> _bytesDown = 0;
    std::jthread _thread;
};

}  // namespace brimbo
