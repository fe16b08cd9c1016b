#include "match/player/player_rules.h"

namespace brimbo {
namespace {

constexpr float SQUARED_REACH = 4;
constexpr float KNEE_HEIGHT = 1;
constexpr float HEAD_HEIGHT = 3;

}  // namespace

FALL FallFrom(float bearing, bool towardsBlow) {
    if (bearing < 45 || bearing > 315) return towardsBlow ? FALL::FORWARD : FALL::BACKWARD;
    if (bearing > 225 && bearing < 315) return towardsBlow ? FALL::LEFT : FALL::RIGHT;
    if (bearing > 135 && bearing < 225) return towardsBlow ? FALL::BACKWARD : FALL::FORWARD;
    return towardsBlow ? FALL::RIGHT : FALL::LEFT;
}

Vec3 FallStep(FALL fall) {
    switch (fall) {
        case FALL::BACKWARD: return -Axis::FORWARD;
        case FALL::RIGHT: return Axis::RIGHT;
        case FALL::LEFT: return -Axis::RIGHT;
        default: return Axis::FORWARD;
    }
}

bool ReachesBall(Vec3 feet, Vec3 ball, bool tackling) {
    // A ball at any height up to the head can be brought down, so it counts as lower than it is.
    if (ball.y < HEAD_HEIGHT) ball.y = ball.y > KNEE_HEIGHT ? KNEE_HEIGHT : 0;
    return SquaredLength(ball - feet) < SQUARED_REACH * (tackling ? 2 : 1);
}

}  // namespace brimbo
