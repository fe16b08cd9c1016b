/*
 * Plays the human's character through a pad, and chooses what to do by who has the ball. Play runs
 * once a frame: when the reaction time is up, Decide picks Attack, Chase, Support or Defend, and
 * these pass a direction and timed button presses to _hands, which advances every frame of play.
 * Steering is renewed at each decision, while new presses wait until the hands are no longer busy.
 */
#include "scenario/match/pad_bot.h"

#include "engine/scene/time.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/items/item.h"
#include "match/pitch/goal.h"
#include "match/player/player.h"
#include "scenario/match/match_observer.h"

namespace brimbo {
namespace {

constexpr float REACTION_SECONDS = 0.2f;
/// Degrees by which a thumb misses the direction that was meant.
constexpr float THUMB_ERROR = 9;
/// Seconds from the jump button to the top of the jump, near enough.
constexpr float APEX = 0.35f;
/// How far ahead of a runner it heads, in seconds.
constexpr float LEAD = 0.25f;

constexpr float SHOOTING_RANGE = 21;
constexpr float AIM_ACROSS = 3.2f;
constexpr float MARKED = 6;
constexpr float PUNCH_RANGE = 2.8f;
constexpr float TACKLE_RANGE = 5.5f;
constexpr float THROW_RANGE = 14;
constexpr float SUPPORT_AHEAD = 9;
constexpr float SUPPORT_WIDE = 7;
constexpr float ITEM_DETOUR = 6;
constexpr float ITEM_ERRAND = 16;

Vec3 Way(const Component& from, Vec3 to) {
    return Flat(to - from.Object().Position());
}

Vec3 Way(const Component& from, const Component& to) {
    return Way(from, to.Object().Position());
}

Vec3 TargetGoal(const Player& player) {
    return ObjectManager::GetTargetGoal(player.Team())->Object().Position();
}

/// To the nearest opponent who stands in the way, or zero.
Vec3 WayToMarker(const Player& me, Vec3 heading) {
    // Zero stands for nobody found yet. With opponents ahead at 7, 5 and 3, the first is beyond
    // MARKED, the second is taken, and the third replaces it because the limit has shrunk to 5.
    Vec3 nearest;
    for (const Player* other : ObjectManager::GetPlayerList()) {
        const Vec3 way = Way(me, *other);
        const float limit = nearest == Vec3() ? MARKED : Length(nearest);
        if (other->Team() != me.Team() && Dot(way, heading) > 0 && Length(way) < limit) nearest = way;
    }
    return nearest;
}

}  // namespace

void PadBot::Play() {
    // Stopped play also holds the countdown, which goes on from where it was.
    if (!IsPlayOn()) return _hands.LetGo();

    _untilDecision -= Time::STEP;
    if (_untilDecision <= 0) {
        _untilDecision = REACTION_SECONDS;
        Decide(*ObjectManager::GetPlayer(), *ObjectManager::GetBall());
    }
    _hands.Advance();
}

void PadBot::Steer(Vec3 direction) {
    // The error is drawn anew for each call. Turning keeps the length, so a zero direction stays
    // zero and can mean standing still.
    _hands.Steer(AngleAxis(_random.Range(-THUMB_ERROR, THUMB_ERROR), Axis::UP) * direction);
}

void PadBot::Decide(const Player& me, const Ball& ball) {
    const Player* holder = ObjectManager::GetPlayerByID(ball.PlayerID());
    if (holder == &me) return Attack(me);
    // Drawn only while someone else or nobody has the ball. It then stays fixed for the whole run
    // with it; a new draw at each decision would make the run waver.
    _aimAcross = _random.Range(-AIM_ACROSS, AIM_ACROSS);
    if (!holder) return Chase(me, ball);
    holder->Team() == me.Team() ? Support(me, *holder) : Defend(me, *holder);
}

void PadBot::Attack(const Player& me) {
    const Vec3 heading = Way(me, TargetGoal(me) + Axis::FORWARD * _aimAcross);
    Steer(heading);
    if (_hands.IsBusy()) return;
    if (Length(heading) < SHOOTING_RANGE) return Shoot(me);

    const Vec3 marker = WayToMarker(me, heading);
    if (marker == Vec3()) return;
    const Vec3 sideways = Cross(Axis::UP, Normalized(heading));
    // Two perpendicular directions of equal length add up to a course about 45 degrees off the
    // goal, on the side away from the marker.
    Steer(Normalized(heading) + (Dot(marker, sideways) > 0 ? -sideways : sideways));
    if (Chance(0.4f)) Evade(me);
}

void PadBot::Shoot(const Player& me) {
    if (me.Skill() == SKILL::BACK_FLIP_SHOT && me.CanAffordSkill()) {
        _hands.Play({{PadButton::B}, {PadButton::A, APEX / 2, APEX + 0.6f}});
    } else {
        // Now and then it holds on too long, as people do.
        _hands.Play({{PadButton::A, 0, Chance(0.05f) ? 1.0f : _random.Range(0.25f, 0.75f)}});
    }
}

void PadBot::Evade(const Player& me) {
    // A skill that the gauge cannot pay for counts as none, which leads to the default.
    switch (me.CanAffordSkill() ? me.Skill() : SKILL::NONE) {
        case SKILL::DOUBLE_JUMP: return _hands.Play({{PadButton::B}, {PadButton::B, APEX, APEX + 0.05f}});
        case SKILL::AIR_DASH:
        case SKILL::LEVITATION: return _hands.Play({{PadButton::B}, {PadButton::X, APEX, APEX + 0.05f}});
        case SKILL::STEP_OVER: return _hands.Play({{PadButton::X, 0, 0.4f}});
        default: return _hands.Play({{Chance(0.7f) ? PadButton::X : PadButton::B}});
    }
}

void PadBot::Support(const Player& me, const Player& holder) {
    if (FetchItem(me, ITEM_ERRAND)) return;
    const Vec3 from = holder.Object().Position();
    // Half of the holder's way to the goal, but no more than SUPPORT_AHEAD: 12 gives 6, while 30
    // gives 9 instead of 15.
    const Vec3 spot = from + ClampLength(Way(holder, TargetGoal(me)) / 2.0f, SUPPORT_AHEAD);
    // Shifts the spot across the pitch towards the other side of the middle: a holder at z 5 puts
    // it at -2, one at -5 puts it at 2.
    const Vec3 way = Way(me, {spot.x, 0, from.z > 0 ? from.z - SUPPORT_WIDE : from.z + SUPPORT_WIDE});
    // Stops within 2 of the spot instead of jittering around it.
    Steer(Length(way) > 2 ? way : Vec3());
    if (!_hands.IsBusy() && Chance(0.03f)) _hands.Play({{PadButton::Y}});
}

void PadBot::Defend(const Player& me, const Player& holder) {
    const float distance = Length(Way(me, holder));
    // Goes for an item only while the holder is out of throwing range, and then only for one close
    // by.
    if (distance > THROW_RANGE && FetchItem(me, ITEM_DETOUR)) return;
    // Heads for where the holder is going, not for where it stands.
    Steer(Way(me, holder.Object().Position() + holder.MoveDir() * LEAD));
    if (!_hands.IsBusy() && Chance(0.5f)) Challenge(me, distance);
}

// The order of the checks matters, nearest range first. At 2 it presses A, armed or not; at 10 it
// holds A if armed and otherwise does nothing; at 4 without a weapon it goes on to the attacks
// below.
void PadBot::Challenge(const Player& me, float distance) {
    if (distance < PUNCH_RANGE) return _hands.Play({{PadButton::A}});
    if (me.Weapon() && distance < THROW_RANGE) return _hands.Play({{PadButton::A, 0, 0.7f}});
    if (distance > TACKLE_RANGE) return;

    if (IsAirAttack(me.Skill()) && me.CanAffordSkill()) {
        _hands.Play({{PadButton::B}, {PadButton::A, 0.1f, 1.4f}});
    } else if (Chance(me.Skill() == SKILL::LUNGE_KICK ? 0.6f : 0.15f)) {
        _hands.Play({{PadButton::B}, {PadButton::X, 0.05f, 0.1f}});
    } else if (me.TackleTimer() <= 0) {
        _hands.Play({{PadButton::X}});
    }
}

void PadBot::Chase(const Player& me, const Ball& ball) {
    const Player* partner = ObjectManager::GetPlayer(&me);
    const bool partnersBall = partner && Length(Way(*partner, ball)) < Length(Way(me, ball));
    // FetchItem steers by itself when it succeeds, so Steer must run only when it was not tried or
    // found nothing. Even with the partner nearer, the bot goes for the ball if there is no item
    // to fetch.
    if (!partnersBall || !FetchItem(me, ITEM_ERRAND)) Steer(Way(me, ball));
}

bool PadBot::FetchItem(const Player& me, float reach) {
    const auto& items = ObjectManager::GetItemList();
    // Takes the first match in the list's order, which need not be the nearest. A buff is always
    // useful, anything else only to empty hands.
    const auto wanted = std::ranges::find_if(items, [&](const Item* item) {
        const bool useful = item->Data()._type == ITEM_TYPE::BUFF || !me.Weapon();
        return useful && Length(Way(me, *item)) <= reach;
    });
    if (wanted == items.end()) return false;
    Steer(Way(me, **wanted));
    return true;
}

}  // namespace brimbo
