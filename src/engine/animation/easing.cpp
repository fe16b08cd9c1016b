#include "engine/animation/easing.h"

#include "base/data_node.h"

namespace brimbo {
namespace {

/// Overshoots by a tenth.
constexpr float BACK_PULL = 1.70158f;

float Back(float t) {
    const float left = t - 1;
    return 1 + left * left * ((BACK_PULL + 1) * left + BACK_PULL);
}

/// A fall that takes 1 unit of time, then hops that take 1 and a half.
float Bounce(float t) {
    const float time = t * 2.5f;
    if (time < 1) return time * time;
    return time < 2 ? 1 - (time - 1) * (2 - time) : 1 - (time - 2) * (2.5f - time);
}

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::LINEAR: return t;
        case Ease::IN: return t * t;
        case Ease::OUT: return t * (2 - t);
        case Ease::BACK: return Back(t);
        case Ease::BOUNCE: return Bounce(t);
        case Ease::STEP: return t < 1 ? 0 : 1;
        case Ease::SMOOTH:
        case Ease::IN_OUT: break;
    }
    return t * t * (3 - 2 * t);
}

void Read(DataNode node, Ease& ease) {
    ease = node.Choice<Ease>({"smooth", "linear", "in", "out", "in_out", "back", "bounce", "step"});
}

}  // namespace brimbo
