/*
 * Points the character at a ball, a player or a region, and runs the child in the same tick so
 * that it acts on the fresh target. The timers advance only when their node runs, so they stand
 * still while the tree is busy in another branch.
 */
#include "ai/nodes/targets.h"

#include "ai/nodes/situation.h"
#include "engine/scene/time.h"
#include "match/pitch/markers.h"

namespace brimbo {
namespace {

constexpr float ROAM_SECONDS = 1.5f;
constexpr float HUDDLE_SECONDS = 1;
constexpr float HUDDLE_REACH = 1.5f;
constexpr float MISJUDGE_SECONDS = 0.5f;
constexpr float SIGHT = 100;

constexpr float MisjudgedReach(int aiGrade) {
    // The reach applies along each axis: grade 1 may be off by 10 units in x and in z, grade 2 by
    // 5, and other grades by 2.5.
    return aiGrade == 1 ? 10 : aiGrade == 2 ? 5 : 2.5f;
}

Player* NearestOpponent(const Player& p) {
    Player* nearest = nullptr;
    // Squared like the distances it is compared with, so an opponent 100 units away or farther is
    // not seen.
    float least = SIGHT * SIGHT;
    for (Player* other : ObjectManager::GetPlayerList()) {
        if (other->Team() == p.Team() || SquaredDistance(*other, p) >= least) continue;
        nearest = other;
        least = SquaredDistance(*other, p);
    }
    return nearest;
}

}  // namespace

bool TargetBall::Run(Player& p) {
    p.TargetPos(TheBall().Position());
    return Decorater::Run(p);
}

bool RandomMove::Run(Player& p) {
    _timer -= Time::Delta();
    const auto& regions = ObjectManager::GetMoveRegions();
    // The timer starts at 0, so the first tick with time on the clock picks a region. With no
    // regions it keeps the old target and tries again in the next tick.
    if (_timer < 0 && !regions.empty()) {
        p.TargetPos(regions[Random::Range(0, static_cast<int>(regions.size()))]->Position());
        _timer = ROAM_SECONDS;
    }
    return Decorater::Run(p);
}

bool TargetCelebration::Run(Player& p) {
    _timer -= Time::Delta();
    if (_timer < 0) {
        _randomPos = Scatter(HUDDLE_REACH);
        _timer = HUDDLE_SECONDS;
    }
    // The offset is kept for a second but added to the teammate's current position, so the spot
    // moves along with the teammate.
    if (const Player* teammate = Teammate(p)) p.TargetPos(teammate->Position() + _randomPos);
    return Decorater::Run(p);
}

Vec3 Misjudgement::Advance(int aiGrade) {
    _randomTimer += Time::Delta();
    // Counts up from 0, so the first half second of hunting has no error at all.
    if (_randomTimer > MISJUDGE_SECONDS) {
        _randomPos = Scatter(MisjudgedReach(aiGrade));
        _randomTimer = 0;
    }
    return _randomPos;
}

bool TargetEnemy::Run(Player& p) {
    const Vec3 error = _misjudgement.Advance(p.AiGrade());
    // With nobody in sight, the last opponent found is still followed.
    if (Player* nearest = NearestOpponent(p)) _targetPlayer = nearest;
    if (_targetPlayer) p.TargetPos(_targetPlayer->Position() + error);
    return Decorater::Run(p);
}

bool TargetDribbler::Run(Player& p) {
    const Vec3 error = _misjudgement.Advance(p.AiGrade());
    const Player* holder = ObjectManager::GetPlayerByID(TheBall().PlayerID());
    // A free ball or one held by a teammate leaves the target as it was.
    if (holder && holder->Team() != p.Team()) p.TargetPos(holder->Position() + error);
    return Decorater::Run(p);
}

bool SetPassPos::Run(Player& p) {
    if (const Player* teammate = Teammate(p)) {
        const Vec3 run = teammate->MoveDir();
        // A run sideways or backwards is ignored, and the ball then goes to where the teammate
        // stands.
        p.TargetPos(teammate->Position() + (IsForward(teammate->Team(), run.x) ? run : Vec3()));
    }
    return Decorater::Run(p);
}

}  // namespace brimbo
