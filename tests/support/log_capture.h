#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace brimbo {

/// Collects the log while it lives.
class LogCapture {
public:
    enum class Faults { FAIL, EXPECTED };

    explicit LogCapture(Faults faults = Faults::FAIL);
    ~LogCapture();

    /// How many lines hold `text`.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }

    static bool ExpectsFaults() { return _expectsFaults; }

private:
    static inline std::atomic<bool> _expectsFaults = false;
    mutable std::mutex _lock;
    std::vector<std::string> _lines;
    Log::Listener _listener;
};

}  // namespace brimbo
