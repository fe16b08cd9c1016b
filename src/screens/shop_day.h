// The day by which the shop's offers, its free gems and the hot-time gifts are counted. It ends at midnight UTC.
#pragma once

#include <cstdint>

#include "base/date_time.h"

namespace brimbo::ShopDay {

/// Starts the day of `serverTime` if the profile is still in an earlier one. True when it did, and has to be saved.
bool Turn(DateTime serverTime);

/// 0 once the profile's day is over.
int64_t SecondsLeft();

}  // namespace brimbo::ShopDay
