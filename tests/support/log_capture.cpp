/*
 * Gathers log lines under a lock, so that one thread may log while another counts.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace brimbo {

LogCapture::LogCapture(Faults faults)
    : _listener([this](Log::Level, std::string_view line) {
          const std::scoped_lock lock(_lock);
          _lines.emplace_back(line);
      }) {
    // One flag serves all captures, so the latest one made or ended decides.
    _expectsFaults = faults == Faults::EXPECTED;
}

LogCapture::~LogCapture() {
    _expectsFaults = false;
}

int LogCapture::Count(std::string_view text) const {
    const std::scoped_lock lock(_lock);
    return static_cast<int>(std::ranges::count_if(_lines, [text](auto& line) { return line.find(text) != line.npos; }));
}

}  // namespace brimbo
