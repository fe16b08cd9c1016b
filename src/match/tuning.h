#pragma once

#include <string_view>

#include "foundation/tables/records.h"

namespace brimbo {

/// The row of the control table with that name. No match can be played without its rows, so a missing one throws.
/// It is a lookup by text: keep what is needed every frame.
const Control_Data& Tuning(std::string_view row);

/// The value of a row of the etc table.
float EtcValue(std::string_view row);

}  // namespace brimbo
