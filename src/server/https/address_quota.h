#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace brimbo::server {

/// Counts the connections that each address holds, so that one address cannot take every thread.
class AddressQuota {
public:
    explicit AddressQuota(size_t perAddress) : _perAddress(perAddress) {}

    /// False, counting nothing, when the address already holds its share.
    bool Take(uint32_t address);
    void Give(uint32_t address);

private:
    const size_t _perAddress;
    std::mutex _lock;
    std::unordered_map<uint32_t, size_t> _held;
};

}  // namespace brimbo::server
