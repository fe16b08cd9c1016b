/*
 * Rounds outgoing floats to whole steps and refuses incoming ones that are not finite.
 */
#include "online/rooms/network_view.h"

#include <algorithm>
#include <cmath>

namespace brimbo {

void NetworkStream::WriteRounded(float value, float step) {
    constexpr float MAX_STEPS = 1e9f;
    // Clamp would let NaN through, so it becomes 0 first; the limit keeps the cast within int32_t.
    const float steps = std::isnan(value) ? 0 : std::clamp(value / step, -MAX_STEPS, MAX_STEPS);
    _writer->Signed(static_cast<int32_t>(std::lround(steps)));
}

float NetworkStream::ReadFloat() {
    const float value = _reader.Float();
    if (!std::isfinite(value)) throw BadMessage("a number is not finite");
    return value;
}

}  // namespace brimbo
