/*
 * Gives the nodes one place to look up the ball, the teammate and the goal. A missing ball is an
 * error, a missing teammate comes back as null for the caller to test, and a missing goal becomes
 * the default position.
 */
#include "ai/nodes/situation.h"

#include <stdexcept>

#include "match/pitch/goal.h"

namespace brimbo {

Ball& TheBall() {
    Ball* ball = ObjectManager::GetBall();
    if (!ball) throw std::logic_error("the match has no ball");
    return *ball;
}

Player* Teammate(const Player& p) {
    return ObjectManager::GetPlayer(&p);
}

Vec3 TargetGoalPosition(const Player& p) {
    const Goal* goal = ObjectManager::GetTargetGoal(p.Team());
    return goal ? goal->Position() : Vec3();
}

Vec3 Scatter(float reach) {
    const float x = Random::Range(-reach, reach);
    const float z = Random::Range(-reach, reach);
    return {x, 0, z};
}

}  // namespace brimbo
