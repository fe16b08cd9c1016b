/*
 * Moves, turns, scales or fades a placement according to the time since Start. Start notes the
 * moment and changes nothing else, and Animate turns the clock into a share of the motion. The
 * kinds up to SLIDE go through Enter and leave the placement alone once they are over; the later
 * ones go round in Loop.
 */
#include "engine/ui/layout/tween.h"

#include <cmath>

#include "engine/animation/easing.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace brimbo {
namespace {

struct Usual {
    float seconds;
    float amount;
};

/// In the order of Tween::Kind.
constexpr Usual USUAL[] = {{0.24f, 0.3f}, {0.16f, 1}, {0.32f, 1}, {1.1f, 0.05f},
                           {8, -360},     {1.6f, 6},  {1.4f, 6},  {0.9f, 0.7f}};

}  // namespace

void Tween::Describe(Schema& schema) {
    schema.Field("kind", &Tween::ReadKind)
        .Field("seconds", &Tween::_seconds)
        .Field("amount", &Tween::_amount)
        .Field("delay", &Tween::_delay)
        .Field("from", &Tween::_from);
}

void Tween::ReadKind(DataNode node) {
    _kind = node.Choice<Kind>({"pop", "fade", "slide", "pulse", "spin", "bob", "wobble", "blink"});
}

void Tween::Start(bool seen) {
    _startedAt = Time::Now();
    _seen = seen;
}

void Tween::Animate(Placement& placement) const {
    const float seconds = std::max(_seconds.value_or(USUAL[static_cast<int>(_kind)].seconds), Time::STEP);
    const double cycles = (Time::Now() - _startedAt - _delay) / seconds;
    // This rests on the order of Kind: a new kind that plays once must stand before PULSE, and
    // USUAL must follow.
    if (_kind > Kind::SLIDE) {
        Loop(placement, static_cast<float>(cycles - std::floor(cycles)));
    } else if (cycles < 1) {
        // During the delay `cycles` is negative and is held at 0, the first frame of the motion.
        Enter(placement, Clamp01(static_cast<float>(cycles)));
    }
}

void Tween::Enter(Placement& placement, float progress) const {
    constexpr float FADE_HASTE = 3;
    // The part still to go: a usual POP that is eased to 0.5 has 0.15 left and is drawn at 0.85 of
    // its size.
    const float left = (1 - Eased(Ease::BACK, progress)) * Amount();
    if (_kind == Kind::FADE)
        placement.alpha *= progress;
    else if (!_seen)
        placement.alpha *= Clamp01(progress * FADE_HASTE);
    if (_kind == Kind::POP) placement.Move({0, 0}, 0, Vec2(1 - left));
    if (_kind == Kind::SLIDE) placement.Move(_from * left, 0, Vec2(1));
}

void Tween::Loop(Placement& placement, float cycles) const {
    const float swing = std::sin(cycles * 2 * PI) * Amount();
    // Rises from 0 to the full amount at half a cycle and back, so a usual PULSE peaks at a scale
    // of 1.05.
    const float swell = (1 - std::cos(cycles * 2 * PI)) / 2 * Amount();
    switch (_kind) {
        case Kind::PULSE: return placement.Move({0, 0}, 0, Vec2(1 + swell));
        case Kind::SPIN: return placement.Move({0, 0}, cycles * Amount(), Vec2(1));
        case Kind::BOB: return placement.Move({0, swing}, 0, Vec2(1));
        case Kind::WOBBLE: return placement.Move({0, 0}, swing, Vec2(1));
        default: placement.alpha *= 1 - swell;
    }
}

float Tween::Amount() const {
    return _amount.value_or(USUAL[static_cast<int>(_kind)].amount);
}

}  // namespace brimbo
