// How a charge of so many seconds becomes a shot.
#pragma once

#include "base/math.h"
#include "match/match_types.h"

namespace brimbo {

/// The run, in units, against which a shot's lift and sideways error are measured.
inline constexpr float SHOOT_FORWARD = 10;

/// What one second of charge adds while it is in this band.
struct ShotBand {
    float _time = 0;  ///< The charge at which the band ends; for the last band, the full charge.
    float _speed = 0;
    float _lift = 0;
    float _dec = 0;         ///< Spread.
    float _arrowSpeed = 0;  ///< How fast the aiming arrow grows.
};

struct Shot {
    BALL_POWER power;
    float speed;   ///< Units a second.
    float lift;    ///< Rise over SHOOT_FORWARD.
    float spread;  ///< The most that it strays to either side over SHOOT_FORWARD.
};

struct ShotBands {
    BALL_POWER PowerOf(float charge) const;
    const ShotBand& Band(BALL_POWER power) const;
    Shot ShotOf(float charge) const;

    ShotBand _shootLow;
    ShotBand _shootMid;
    ShotBand _shootHigh;
    ShotBand _shootMax;
};

/// The ball's velocity along the shooter's own axes, when the shot strays to the right by `error`.
Vec3 ShotVelocity(const Shot& shot, float error);

}  // namespace brimbo
