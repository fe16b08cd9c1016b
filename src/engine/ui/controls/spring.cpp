#include "engine/ui/controls/spring.h"

#include <cmath>

#include "engine/scene/time.h"

namespace brimbo {
namespace {

constexpr float DAMPING = 17;
/// Radians a second.
constexpr float SWING = 26;
constexpr float SETTLED_AFTER = 0.4f;

}  // namespace

void Spring::Target(float target) {
    if (target == _target) return;
    // A tap too short to be seen going down should still be seen coming up.
    _from = target == 0 ? _target : Value();
    _target = target;
    _since = Time::Now();
}

float Spring::Value() const {
    const auto age = static_cast<float>(Time::Now() - _since);
    if (age >= SETTLED_AFTER) return _target;
    return _target + (_from - _target) * std::exp(-DAMPING * age) * std::cos(SWING * age);
}

}  // namespace brimbo
