#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brimbo {

inline constexpr int64_t TICKS_PER_SECOND = 10'000'000;
inline constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
inline constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
inline constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

/// A moment as ticks of 100 ns since the start of year 1, which is how saves store it. It carries no time zone.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : _ticks(ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime UtcNow();
    /// The device's wall clock.
    static DateTime Now();

    constexpr int64_t Ticks() const { return _ticks; }
    int64_t UnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    int Minute() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    int Second() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }
    /// Midnight of the same day.
    DateTime Date() const { return DateTime(_ticks - _ticks % TICKS_PER_DAY); }

    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(int hours) const { return DateTime(_ticks + hours * TICKS_PER_HOUR); }
    DateTime AddDays(int days) const { return DateTime(_ticks + days * TICKS_PER_DAY); }
    double SecondsSince(DateTime earlier) const;
    /// "2026-03-01T18:30:00.000Z"
    std::string ToIso() const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};

}  // namespace brimbo
