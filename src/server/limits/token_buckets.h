#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "server/limits/token_bucket.h"

namespace brimbo::server {

/// A token bucket for each key. A bucket that has filled up again is as good as none, so those are forgotten when the
/// keys reach their bound. Everything is safe on any thread.
class TokenBuckets {
public:
    explicit TokenBuckets(Rate rate, size_t maxKeys = DEFAULT_MAX_KEYS);

    /// False when the key has none left.
    bool Take(const std::string& key, int64_t now);
    /// Ticks until the key has a token again, 0 when it has one now.
    int64_t Wait(const std::string& key, int64_t now);
    /// Returns a token that was taken for nothing.
    void GiveBack(const std::string& key);
    /// Fills the key's bucket again.
    void Reset(const std::string& key);

    static constexpr size_t DEFAULT_MAX_KEYS = 65536;

private:
    void MakeRoom(int64_t now);

    Rate _rate;
    size_t _maxKeys;
    std::mutex _lock;
    std::unordered_map<std::string, TokenBucket> _buckets;
};

}  // namespace brimbo::server
