// What the measuring commands print: lines of JSON.
#pragma once

#include "base/data_node.h"
#include "scenario/frame_times.h"

namespace brimbo {

double Rounded(double value);
Json ToJson(const FrameTimes& times);
void Print(const Json& line);

}  // namespace brimbo
