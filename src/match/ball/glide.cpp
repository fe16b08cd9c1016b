#include "match/ball/glide.h"

#include <utility>

namespace brimbo {
namespace {

/// No shot is faster, so a free ball that seems to be has jumped.
constexpr float TOP_SPEED = 80;
/// A longer jump is a restart, and meant to be seen as one.
constexpr float LONGEST_GLIDE = 12;
/// The share of the slack that is taken up in a second, and the fastest that that may be. A small slip is gone in a
/// few frames, and a large one, as when two clients had each picked the ball up, slides over rather than jumps.
constexpr float CATCH_UP_RATE = 20;
constexpr float CATCH_UP_SPEED = 30;

}  // namespace

Vec3 Glide::Follow(Vec3 position, std::optional<Vec3> carried, float seconds) {
    const Vec3 step = position - std::exchange(_lastPosition, position);
    if (Length(step) > LONGEST_GLIDE) {
        _slack = {};
    } else if (Length(step) > TOP_SPEED * seconds) {
        _slack -= step;
    } else if (carried) {
        _slack -= Flat(step) - *carried * seconds;
    }
    _slack = MoveTowards(_slack, Lerp(_slack, {}, CATCH_UP_RATE * seconds), CATCH_UP_SPEED * seconds);
    return position + _slack;
}

void Glide::Hide(Vec3 jump) {
    if (Length(jump) > LONGEST_GLIDE) return;
    _slack -= jump;
    _lastPosition += jump;
}

}  // namespace brimbo
