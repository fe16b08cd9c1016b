/*
 * Turns a charge into a shot by adding up what each band gives for the seconds spent in it, then
 * turns the shot into a velocity.
 */
#include "match/player/shot.h"

#include <algorithm>

namespace brimbo {

// A charge exactly on the low or middle limit belongs to the lower band, but one exactly at the
// high limit already overflows.
BALL_POWER ShotBands::PowerOf(float charge) const {
    if (charge <= _shootLow._time) return BALL_POWER::SLOW;
    if (charge <= _shootMid._time) return BALL_POWER::NORMAL;
    return charge < _shootHigh._time ? BALL_POWER::FAST : BALL_POWER::OVERFLOW;
}

const ShotBand& ShotBands::Band(BALL_POWER power) const {
    switch (power) {
        case BALL_POWER::SLOW: return _shootLow;
        case BALL_POWER::NORMAL: return _shootMid;
        case BALL_POWER::FAST: return _shootHigh;
        default: return _shootMax;
    }
}

Shot ShotBands::ShotOf(float charge) const {
    // The lightest tap still makes a pass.
    charge = std::max(charge, _shootLow._time);
    const BALL_POWER power = PowerOf(charge);
    // Spread uses the final band's rate for the whole charge.
    Shot shot{power, 0, 0, charge * Band(power)._dec};
    const auto spend = [&](const ShotBand& band, float seconds) {
        shot.speed += band._speed * std::max(seconds, 0.0f);
        shot.lift += band._lift * std::max(seconds, 0.0f);
    };
    spend(_shootLow, _shootLow._time);
    // With limits 0.2, 0.5 and 1, a charge of 0.7 spends 0.2, 0.3 and 0.2 seconds in the three
    // bands.
    spend(_shootMid, std::min(charge, _shootMid._time) - _shootLow._time);
    spend(_shootHigh, std::min(charge, _shootHigh._time) - _shootMid._time);
    // The last band counts the whole charge: holding on too long sends the ball into the sky.
    if (power == BALL_POWER::OVERFLOW) spend(_shootMax, charge);
    return shot;
}

Vec3 ShotVelocity(const Shot& shot, float error) {
    // The error turns the run without lengthening it, so it alters neither climb nor speed.
    const Vec3 run = Normalized(Vec3(error, 0, SHOOT_FORWARD)) * SHOOT_FORWARD;
    return Normalized(WithY(run, shot.lift)) * shot.speed;
}

}  // namespace brimbo
