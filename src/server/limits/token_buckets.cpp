#include "server/limits/token_buckets.h"

namespace brimbo::server {

TokenBuckets::TokenBuckets(Rate rate, size_t maxKeys) : _rate(rate), _maxKeys(maxKeys) {}

// Full buckets go first. Should that not be enough, a quarter of the others are forgotten at random: that can only let
// their keys through sooner, where refusing new keys would let a flood of them lock everyone else out.
void TokenBuckets::MakeRoom(int64_t now) {
    if (_buckets.size() < _maxKeys) return;
    std::erase_if(_buckets, [&](const auto& entry) { return entry.second.Full(now); });
    while (_buckets.size() > _maxKeys - _maxKeys / 4 - 1) _buckets.erase(_buckets.begin());
}

bool TokenBuckets::Take(const std::string& key, int64_t now) {
    const std::scoped_lock lock(_lock);
    if (!_buckets.contains(key)) MakeRoom(now);
    return _buckets[key].Take(_rate, now);
}

int64_t TokenBuckets::Wait(const std::string& key, int64_t now) {
    const std::scoped_lock lock(_lock);
    const auto found = _buckets.find(key);
    return found == _buckets.end() ? 0 : found->second.Wait(_rate, now);
}

void TokenBuckets::GiveBack(const std::string& key) {
    const std::scoped_lock lock(_lock);
    const auto found = _buckets.find(key);
    if (found != _buckets.end()) found->second.GiveBack(_rate);
}

void TokenBuckets::Reset(const std::string& key) {
    const std::scoped_lock lock(_lock);
    _buckets.erase(key);
}

}  // namespace brimbo::server
