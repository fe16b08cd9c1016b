#include "server/backend/token_buckets.h"

#include <algorithm>

namespace brimbo::server {

TokenBuckets::TokenBuckets(Rate rate, size_t maxKeys) : _rate(rate), _maxKeys(maxKeys) {}

// A clock that steps back gives nothing.
int64_t TokenBuckets::Level(const Bucket& bucket, int64_t now) const {
    return std::min(Capacity(), bucket.tokens + std::max<int64_t>(now - bucket.at, 0));
}

// Full buckets go first. Should that not be enough, a quarter of the others are forgotten at random: that can only let
// their keys through sooner, where refusing new keys would let a flood of them lock everyone else out.
void TokenBuckets::MakeRoom(int64_t now) {
    if (_buckets.size() < _maxKeys) return;
    std::erase_if(_buckets, [&](const auto& entry) { return Level(entry.second, now) == Capacity(); });
    while (_buckets.size() > _maxKeys - _maxKeys / 4 - 1) _buckets.erase(_buckets.begin());
}

bool TokenBuckets::Take(const std::string& key, int64_t now) {
    const std::scoped_lock lock(_lock);
    auto found = _buckets.find(key);
    if (found == _buckets.end()) {
        MakeRoom(now);
        found = _buckets.emplace(key, Bucket{Capacity(), now}).first;
    }
    Bucket& bucket = found->second;
    bucket = {Level(bucket, now), std::max(now, bucket.at)};
    if (bucket.tokens < _rate.every) return false;
    bucket.tokens -= _rate.every;
    return true;
}

void TokenBuckets::GiveBack(const std::string& key) {
    const std::scoped_lock lock(_lock);
    const auto found = _buckets.find(key);
    if (found != _buckets.end()) found->second.tokens = std::min(Capacity(), found->second.tokens + _rate.every);
}

void TokenBuckets::Reset(const std::string& key) {
    const std::scoped_lock lock(_lock);
    _buckets.erase(key);
}

}  // namespace brimbo::server
