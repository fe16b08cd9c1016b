// Every hit is decided on the client that owns its victim.
#include "engine/physics/collider.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/util/util.h"
#include "match/ball/ball.h"
#include "match/effects.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/items/weapon.h"
#include "match/layers.h"
#include "match/pitch/goal.h"
#include "match/player/player.h"
#include "match/player/player_rules.h"

namespace brimbo {
namespace {

constexpr float PUNCH_BALL_POWER = 20;
/// An uppercut spends half its force on lifting its victim.
constexpr float UPPERCUT_CARRY = 0.5f;

}  // namespace

// Sorts a contact by what was touched. Keepers' devices, weapons and the ball act on this
// character, whereas touching another character makes this one the attacker, through Strike.
void Player::OnPartContact(Collider& other) {
    if (!IsMine() || ObjectManager::GetBall()->Goal() || !PlayManager::GameStart()) return;
    const MatchLayers& layers = MatchLayers::Get();
    const Layer layer = other.Object().GetLayer();
    if (layer == layers.punch) {
        TouchDevice(other);
    } else if (layer == layers.weapon) {
        TouchWeapon(other);
    } else if (layer == layers.player) {
        // The comparison with this keeps a character from striking itself through its own
        // colliders.
        if (Player* victim = other.Object().GetInParent<Player>(); victim && victim != this) Strike(*victim);
    } else if (other.Object().Name() == Ball::OBJECT_NAME) {
        TouchBall();
    }
}

bool Player::CanBeHit() const {
    return IsHittable(Status()) && Invincibility() <= 0;
}

/// A keeper spares its own side, but not the invincible.
void Player::TouchDevice(const Collider& device) {
    const auto* goal = device.Object().GetInParent<brimbo::Goal>();
    if (!goal || goal->Team() == Team() || !IsHittable(Status())) return;
    PunchHit(goal->PunchType(), Flat(Normalized(device.Object().Position() - Position())));
}

void Player::PunchHit(PUNCH_TYPE type, Vec3 hitDir) {
    using enum PUNCH_TYPE;
    // A felled character is turned to face the device first, because the fall, the flight and the
    // ball all go along its negative forward axis and so away from the keeper. A SWATTER only
    // pushes it back by one step and leaves it standing.
    const bool felled = type == PUNCH || type == LONG_PUNCH || type == UPPERCUT;
    if (felled || type == FRYPAN) Object().LookAlong(hitDir);
    if (type == SWATTER) Displace(-hitDir);
    // The ball goes first, or the stagger would drop it at the keeper's feet.
    if (HoldsBall()) ObjectManager::GetBall()->ClearPast(*this, -Object().Forward() * PUNCH_BALL_POWER);

    if (felled) {
        KnockDown(FALL::BACKWARD, true);
        if (type == UPPERCUT) _air._jumpDir.y = _stats._jumpSpeed;
        // The flight starts after KnockDown because FlyBack runs only while the status is SLIDING.
        // An uppercut carries at 12.5 units a second instead of 25.
        StartFlyBack(GoalKeeperPunch(type == UPPERCUT ? UPPERCUT_CARRY : 1));
    } else if (type == FRYPAN) {
        Stagger(true);
        View()->Call("RPCHitSound", Target::ALL, HIT_TYPE::FRYINGPAN);
    }
}

void Player::TouchBall() {
    const Ball& ball = *ObjectManager::GetBall();
    const bool hurts = ball.IsFree() && ball.IsShot() && ball.Power() != BALL_POWER::SLOW;
    // Dodge is asked last, so it is reached only by a ball that would otherwise hurt. The shooter
    // is never hurt by their own shot.
    if (!hurts || ball.ShootID() == PlayerID() || !CanBeHit() || Dodge()) return;

    AnimationRelease();
    if (ball.Power() == BALL_POWER::NORMAL) {
        Stagger(false);
    } else if (!Shield()) {
        KnockDown(FALL::BY_SHOT);
    }
    Object().LookAlong(Flat(ball.Position() - Position()));
    View()->Call("RPCHitSound", Target::ALL, HIT_TYPE::BALL);
}

void Player::TouchWeapon(const Collider& collider) {
    auto* weapon = brimbo::Weapon::Of(collider);
    const bool hurts = weapon && (weapon->Throwing() || weapon->Attack()) && weapon->PlayerID() != PlayerID();
    if (!hurts || !CanBeHit() || Dodge()) return;

    DropBall();
    Object().LookAlong(Flat(collider.Object().Position() - Position()));
    AnimationRelease();
    // A thrown weapon fells and a swung one staggers. A shield prevents only that: the ball is
    // already dropped, and the sound, the end of the throw and the wielder's charge still follow.
    if (!Shield()) weapon->Throwing() ? KnockDown(FALL::BACKWARD) : Stagger(true);

    View()->Call("RPCHitSound", Target::ALL, weapon->HitType());
    weapon->SendFinishThrow();
    if (Player* wielder = ObjectManager::GetPlayerByID(weapon->PlayerID())) {
        // The gauge is changed only on the client that owns the wielder, so the call goes there.
        // The false selects the punch's charge rather than the tackle's.
        wielder->View()->Call("DashCountCharge", Target::OWNER, false);
    }
}

/// `hitX` and `hitZ` point at the attacker.
void Player::RPCHit(HIT_TYPE type, float hitX, float hitZ, bool sliding, bool power) {
    if (std::abs(hitX) > 2 || std::abs(hitZ) > 2) throw BadMessage("a hit's direction is no direction");
    if (!IsMine() || !CanBeHit() || Dodge()) return;
    if (type == HIT_TYPE::TACKLE && Status() == PLAYER_STATUS::STEP_OVER) return;
    View()->Call("RPCHitSound", Target::ALL, type);
    // Shield is asked only about a blow that fells or has power, so a plain punch goes through it.
    // The sound has already been sent, so a shielded blow is heard too.
    if ((sliding || power) && Shield()) return;

    // The holder gives up the ball before being turned, so that it rolls on the way they were running.
    DropBall();
    AnimationRelease();
    const Vec3 toAttacker{hitX, 0, hitZ};
    if (type != HIT_TYPE::TACKLE) Object().LookAlong(toAttacker);
    if (!sliding) return Stagger(power);
    // A tackled character keeps its facing and falls by the blow's bearing: a tackle from 90
    // degrees, its right, gives RIGHT.
    KnockDown(type == HIT_TYPE::TACKLE ? GetSlidingAngle(Position() + toAttacker, true) : FALL::BACKWARD);
}

void Player::JumpKickHit(bool critical, FALL sliding) {
    PlayEitherTake("Sound/hit_punch");
    // Each client that receives the call plays the sound, but only the victim's owner goes on to
    // change its state.
    if (!IsMine() || Dodge()) return;
    // Set before KnockDown, since BeginFall reads it to decide whether the fall ends by a timer or
    // with the flight.
    _hurt._critical = critical;
    KnockDown(sliding);
    if (critical) StartFlyBack(JumpKickCrtical());
}

FALL Player::GetSlidingAngle(Vec3 pos, bool reverse) const {
    return FallFrom(Util::ContAngle(Object().Forward(), Normalized(pos - Position())), reverse);
}

void Player::RPCHitSound(HIT_TYPE type) {
    switch (type) {
        case HIT_TYPE::PUNCH:
        case HIT_TYPE::JUMPKICK: return PlayEitherTake("Sound/hit_punch");
        case HIT_TYPE::BALL: return SoundManager::PlayEffect("Sound/hit_ball");
        case HIT_TYPE::WEAPON: return SoundManager::PlayEffect("Sound/hit_weapon");
        case HIT_TYPE::FRYINGPAN: return SoundManager::PlayEffect("Sound/hit_fryingpan");
        // RPCHit sends this type like the others, but it has no sound.
        case HIT_TYPE::TACKLE: return;
    }
}

}  // namespace brimbo
