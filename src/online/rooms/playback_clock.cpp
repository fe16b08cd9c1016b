#include "online/rooms/playback_clock.h"

#include <algorithm>
#include <cmath>

namespace brimbo {
namespace {

constexpr double AVERAGED_STATES = 16;
constexpr double MAX_SURPRISE = 0.1;  // seconds; one stalled frame must not put everything behind for long
constexpr double JITTER_ALLOWANCE = 2;
constexpr double MAX_DRIFT = 0.1;        // seconds a second
constexpr double RESTART_SECONDS = 0.3;  // this far off, catching up gently would take too long

}  // namespace

void PlaybackClock::Observe(double sentAt, double arrivedAt) {
    const double transit = arrivedAt - sentAt;
    if (_newest < 0 || transit < _transit - RESTART_SECONDS) _transit = transit;
    const double surprise = std::clamp(transit - _transit, -MAX_SURPRISE, MAX_SURPRISE);
    _transit += surprise / AVERAGED_STATES;
    _jitter += (std::abs(surprise) - _jitter) / AVERAGED_STATES;
    _newest = sentAt;
}

void PlaybackClock::Advance(double now, double tickSeconds) {
    const double error = _transit + tickSeconds + JITTER_ALLOWANCE * _jitter - _lag;
    const double drift = MAX_DRIFT * std::abs(now - _now);
    _lag += _running && std::abs(error) < RESTART_SECONDS ? std::clamp(error, -drift, drift) : error;
    _now = now;
    _running = true;
}

}  // namespace brimbo
