/*
 * Keeps a count per address under one lock. Each successful Take() needs one Give(), which forgets
 * the address at zero.
 */
#include "server/https/address_quota.h"

namespace brimbo::server {

bool AddressQuota::Take(uint32_t address) {
    const std::scoped_lock lock(_lock);
    size_t& held = _held[address];
    if (held == _perAddress) return false;
    ++held;
    return true;
}

void AddressQuota::Give(uint32_t address) {
    const std::scoped_lock lock(_lock);
    if (--_held.at(address) == 0) _held.erase(address);
}

}  // namespace brimbo::server
