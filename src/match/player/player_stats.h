#pragma once

#include "match/player/shot.h"

namespace brimbo {

struct Skin_Data;

/// The local user's staff works for the local side only.
enum class Staff { NONE, LOCAL_USERS };

/// What a character can do: the control table, scaled by its skin's stats at its level and by the staff.
/// Speeds are in units a second and times in seconds, unless a field says otherwise.
struct PlayerStats {
    static PlayerStats Of(const Skin_Data& skin, int level, Staff staff);

    float _defaultSpeed = 0;
    float _dribbleSpeed = 0;  ///< A factor.
    float _dashSpeed = 0;     ///< A factor.
    float _dashTime = 0;
    float _dashCoolTime = 0;

    float _jumpSpeed = 0;
    float _jumpDeceleration = 0;  ///< Gravity, negative.
    float _jumpDecOnBall = 0;     ///< Gravity while holding the ball.
    float _jumpCoolTime = 0;

    float _tackleSpeed = 0;
    float _tackleDeceleration = 0;
    float _tackleCoolTime = 0;
    float _punchSpeed = 0;         ///< A factor during the lunge.
    float _punchDeceleration = 0;  ///< The lunge's seconds.
    float _punchCoolTime = 0;
    float _throwTime = 0;    ///< The charge that turns a swing into a throw.
    float _throwRange = 0;   ///< For each second of charge.
    float _slidingTime = 0;  ///< How long a knock-down lasts.

    ShotBands _shots;
    float _acrobaticSpeed = 0;  ///< For each second of charge.

    int _maxDashCount = 0;  ///< The size of the skill gauge.
    int _gaugeRefill = 1;   ///< Points a second.

    float _jumpKickTime = 0;
    float _jumpkickCoolTime = 0;
    float _blastValue = 0;  ///< The squared radius of the dive's blast.
    float _ironFlySpeed = 0;
    float _ironFlyDeceleration = 0;  ///< The dive's sinking speed, as a factor on gravity.
    float _jumpDashSpeed = 0;        ///< A factor.
    float _jumpDashTime = 0;
    float _levitationTime = 0;
    float _stepOverTime = 0;
    float _forceDeceleration = 0;  ///< How far the push carries.
    float _forceValue = 0;         ///< The push's squared radius.
    float _tornadoSpeed = 0;
    float _tornadoTime = 0;
    float _tornadoDec = 0;    ///< The squared radius that knocks down.
    float _tornadoValue = 0;  ///< The squared radius that pulls.
};

}  // namespace brimbo
