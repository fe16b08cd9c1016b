#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "base/date_time.h"

namespace brimbo::server {

/// A rate limit: `burst` at once, then one more every `every` ticks.
struct Rate {
    int burst = 1;
    int64_t every = TICKS_PER_SECOND;
};

/// A token bucket for each key, the usual form of a rate limit. A bucket that has filled up again is as good as none,
/// so those are forgotten when the keys reach their bound. Times are ticks, and everything is safe on any thread.
class TokenBuckets {
public:
    explicit TokenBuckets(Rate rate, size_t maxKeys = DEFAULT_MAX_KEYS);

    /// False when the key has none left.
    bool Take(const std::string& key, int64_t now);
    /// Returns a token that was taken for nothing.
    void GiveBack(const std::string& key);
    /// Fills the key's bucket again.
    void Reset(const std::string& key);

    static constexpr size_t DEFAULT_MAX_KEYS = 65536;

private:
    struct Bucket {
        int64_t tokens = 0;  // in ticks: `every` makes one token
        int64_t at = 0;
    };

    int64_t Capacity() const { return _rate.burst * _rate.every; }
    int64_t Level(const Bucket& bucket, int64_t now) const;
    void MakeRoom(int64_t now);

    Rate _rate;
    size_t _maxKeys;
    std::mutex _lock;
    std::unordered_map<std::string, Bucket> _buckets;
};

}  // namespace brimbo::server
