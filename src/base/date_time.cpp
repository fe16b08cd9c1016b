/*
 * Turns a count of 100 ns ticks since the start of year 1 into calendar dates, Unix time and ISO
 * text, and back. The tick count is the only state, so each date part is worked out afresh from
 * it. Dates pass through the chrono calendar, which counts days from 1970, so both directions
 * shift by the same epoch constants.
 */
#include "base/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace brimbo {
namespace {

namespace chrono = std::chrono;

constexpr int64_t UNIX_EPOCH_DAYS = 719'162;
constexpr int64_t UNIX_EPOCH_TICKS = UNIX_EPOCH_DAYS * TICKS_PER_DAY;

// The division drops the time of day. Tick 0 becomes day -719'162 of the Unix calendar, which is 1
// January of year 1.
chrono::year_month_day Calendar(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TICKS_PER_DAY - UNIX_EPOCH_DAYS));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    _ticks = UNIX_EPOCH_TICKS + date.time_since_epoch().count() * TICKS_PER_DAY + hour * TICKS_PER_HOUR +
             minute * TICKS_PER_MINUTE + second * TICKS_PER_SECOND;
}

DateTime DateTime::UtcNow() {
    using Ticks = chrono::duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return DateTime(UNIX_EPOCH_TICKS + sinceEpoch.count());
}

// Shifts the ticks themselves by the local offset from UTC, so UnixSeconds() on the result is off
// by that offset.
DateTime DateTime::Now() {
    const DateTime utc = UtcNow();
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime(utc._ticks + local.tm_gmtoff * TICKS_PER_SECOND);
}

int64_t DateTime::UnixSeconds() const {
    return (_ticks - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
}
int DateTime::Year() const {
    return static_cast<int>(Calendar(_ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(_ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(_ticks).day()));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(_ticks + std::llround(seconds * TICKS_PER_SECOND));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(_ticks - earlier._ticks) / TICKS_PER_SECOND;
}

std::string DateTime::ToIso() const {
    // Multiplies before dividing, as the integer division would otherwise give 0: 5'000'000 ticks
    // become 500.
    const int64_t milliseconds = _ticks % TICKS_PER_SECOND * 1000 / TICKS_PER_SECOND;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", Year(), Month(), Day(), Hour(), Minute(), Second(),
                       milliseconds);
}

}  // namespace brimbo
