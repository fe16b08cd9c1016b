/*
 * Turns rows of the control table into the numbers that one character plays with. Of bundles the
 * skin, level and staff into a Build, then hands it to four setters that read their rows by name.
 * The setters write separate fields and read none back, so their order is free. A value is scaled
 * by the skin's stat, by the staff's bonus, by both or by neither.
 */
#include "match/player/player_stats.h"

#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/tables/skin_data.h"
#include "match/tuning.h"

namespace brimbo {
namespace {

/// Who a character is, and what that does to a row's values.
struct Build {
    /// A level past the stat's nominal maximum carries on past `max`.
    float Scaled(SKIN_STATS stat, float min, float max) const {
        // A straight line through both ends: rate 0 gives `min` and 1 gives `max`. With 2, 4 and a
        // rate of 1.25 the result is 4.5. A `max` below `min` makes the value fall as the stat
        // grows.
        return min + (max - min) * skin.GetStatsRate(stat, level);
    }
    // Zero for a character without the user's staff and for an attribute with no row, which leaves
    // Raised and Lowered without effect.
    float Bonus(STAFF_ATTRIBUTE attribute) const {
        const StaffAttributeData* data = DataManager::GetStaffAttributeData(attribute);
        return staff == Staff::LOCAL_USERS && data ? data->_upValue * UserManager::GetStaffLevel(attribute) : 0;
    }
    // The bonus counts as a percentage: an `_upValue` of 2 at staff level 5 gives 10, so 50 is
    // raised to 55 or lowered to 45.
    float Raised(STAFF_ATTRIBUTE attribute, float value) const { return value * (1 + Bonus(attribute) / 100); }
    float Lowered(STAFF_ATTRIBUTE attribute, float value) const { return value * (1 - Bonus(attribute) / 100); }

    // Held by reference, so a Build must not outlive the skin; Of keeps one only for the length of
    // its call.
    const Skin_Data& skin;
    int level;
    Staff staff;
};

// Radii are stored squared so that range checks can compare them with a squared distance, as
// FatherForce does, and need no root.
float Squared(float radius) {
    return radius * radius;
}

void SetMovement(PlayerStats& stats, const Build& build) {
    const Control_Data& run = Tuning("Run");
    const float dribble = build.Scaled(SKIN_STATS::DRIBBLE, run._decMin, run._decMax);
    stats._defaultSpeed = build.Raised(STAFF_ATTRIBUTE::MOVE_SPEED, run._speed);
    // Skin first, staff second: the percentage applies to the value already scaled by level.
    stats._dribbleSpeed = build.Raised(STAFF_ATTRIBUTE::DRIBBLE, dribble);

    const Control_Data& dash = Tuning("Dash");
    stats._dashSpeed = build.Raised(STAFF_ATTRIBUTE::DASH_SPEED, dash._speed);
    stats._dashTime = build.Scaled(SKIN_STATS::DASH, dash._timeMin, dash._timeMax);
    stats._dashCoolTime = dash._coolTime;

    const Control_Data& jump = Tuning("Jump");
    stats._jumpSpeed = jump._speed;
    stats._jumpDeceleration = jump._deceleration;
    stats._jumpDecOnBall = jump._value1;
    stats._jumpCoolTime = jump._coolTime;
}

void SetCombat(PlayerStats& stats, const Build& build) {
    const Control_Data& tackle = Tuning("Tackle");
    stats._tackleSpeed = build.Raised(STAFF_ATTRIBUTE::TACKLE_SPEED, tackle._speed);
    stats._tackleDeceleration = build.Scaled(SKIN_STATS::TACKLE, tackle._decMin, tackle._decMax);
    stats._tackleCoolTime = build.Lowered(STAFF_ATTRIBUTE::TACKLE_COOLTIME, tackle._coolTime);

    const Control_Data& punch = Tuning("Punch");
    stats._punchSpeed = punch._speed;
    // Despite its name this is a duration: BeginAction copies it into `_punchDashTimer`.
    stats._punchDeceleration = punch._deceleration;
    stats._punchCoolTime = build.Lowered(STAFF_ATTRIBUTE::PUNCH_COOLTIME, punch._coolTime);

    stats._throwTime = Tuning("ThrowItem")._time;
    stats._throwRange = Tuning("ThrowItem")._value1;
    // A higher bonus here shortens the time on the ground.
    stats._slidingTime = build.Lowered(STAFF_ATTRIBUTE::STUN_DOWN, Tuning("Sliding")._time);
}

ShotBand ScaledBand(const Control_Data& row, const Build& build) {
    // The order must follow ShotBand's fields. The row's plain `_speed` goes last, to the aiming
    // arrow; the ball's speed comes from the `_speedMin` to `_speedMax` range.
    return {row._time, build.Scaled(SKIN_STATS::SHOOT, row._speedMin, row._speedMax), row._value1,
            build.Scaled(SKIN_STATS::SHOOT, row._decMin, row._decMax), row._speed};
}

void SetShots(PlayerStats& stats, const Build& build) {
    // The last band is the same for every skin and level, and its `_speed` serves both the ball
    // and the arrow.
    const Control_Data& max = Tuning("ShootMax");
    stats._shots = {ScaledBand(Tuning("ShootLow"), build),
                    ScaledBand(Tuning("ShootMid"), build),
                    ScaledBand(Tuning("ShootHigh"), build),
                    {max._time, max._speed, max._value1, max._deceleration, max._speed}};
    stats._acrobaticSpeed = ScaledBand(Tuning("AcrobaticShoot"), build)._speed;
}

void SetSkills(PlayerStats& stats, const Build& build) {
    stats._maxDashCount = build.skin.GetSPValue(build.level);
    // Here the bonus is a number of points, not a percentage. The cast drops the fraction: 1.9
    // gives 2 points a second, and no staff gives 1.
    stats._gaugeRefill = 1 + static_cast<int>(build.Bonus(STAFF_ATTRIBUTE::MP_CHARGE));

    stats._jumpKickTime = Tuning("JumpKick")._time;
    stats._jumpkickCoolTime = Tuning("JumpKick")._coolTime;
    stats._blastValue = Squared(Tuning("JumpKick")._value1);
    stats._ironFlySpeed = Tuning("IronFly")._speed;
    stats._ironFlyDeceleration = Tuning("IronFly")._deceleration;
    stats._jumpDashSpeed = Tuning("JumpDash")._speed;
    stats._jumpDashTime = Tuning("JumpDash")._time;
    stats._levitationTime = Tuning("Levitation")._time;
    stats._stepOverTime = Tuning("StepOver")._time;
    stats._forceDeceleration = Tuning("ForcePush")._deceleration;
    stats._forceValue = Squared(Tuning("ForcePush")._value1);

    const Control_Data& tornado = Tuning("Tornado");
    stats._tornadoSpeed = tornado._speed;
    stats._tornadoTime = tornado._time;
    // The deceleration column holds a radius in this row, so it is squared like the others.
    stats._tornadoDec = Squared(tornado._deceleration);
    stats._tornadoValue = Squared(tornado._value1);
}

}  // namespace

PlayerStats PlayerStats::Of(const Skin_Data& skin, int level, Staff staff) {
    const Build build{skin, level, staff};
    PlayerStats stats;
    SetMovement(stats, build);
    SetCombat(stats, build);
    SetShots(stats, build);
    SetSkills(stats, build);
    return stats;
}

}  // namespace brimbo
