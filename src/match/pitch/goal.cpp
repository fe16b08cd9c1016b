/*
 * Ties a goal's parts together: it registers the goal for the rest of the match, runs the keeper
 * and hands a ball that enters the net to the ball's own code. The keeper has two halves that
 * start and stop together, the animator's strikes and the sideways patrol.
 */
#include "match/pitch/goal.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/pitch/keeper.h"

namespace brimbo {

static void Read(DataNode node, TEAM_TYPE& team) {
    team = node.Choice<TEAM_TYPE>({"home", "away"});
}

static void Read(DataNode node, PUNCH_TYPE& type) {
    type = node.Choice<PUNCH_TYPE>({"punch", "long_punch", "swatter", "ice_punch", "uppercut", "shutter", "frypan"});
}

void Goal::Describe(Schema& schema) {
    schema.Field("team", &Goal::_team)
        .Field("punchType", &Goal::_punchType)
        .Field("goalKeeper", &Goal::_goalKeeper)
        .Field("ani", &Goal::_ani)
        .Field("moveAni", &Goal::_moveAni)
        .Field("burning", &Goal::_burning);
}

void Goal::OnCreate() {
    _goalKeeper->SetActive(true);
    _moveAni->Stop();
}

void Goal::OnStart() {
    ObjectManager::AddGoalList(this);
    BurningEffect(false);
}

void Goal::StartKeeper() {
    _ani->SetBool("hit", true);
    _moveAni->Play();
}

void Goal::StopKeeper() {
    _ani->SetBool("hit", false);
    _moveAni->Stop();
    // The clip can be cut off between its Strike and Retract actions, which would leave the hit
    // volume on.
    _goalKeeper->Get<PunchDevice>()->Retract();
}

void Goal::BurningEffect(bool on) {
    _burning->SetActive(on);
}

void Goal::OnTriggerEnter(Collider& other) {
    // The team passed is the one that defends this goal.
    if (other.Object().Name() == Ball::OBJECT_NAME) ObjectManager::GetBall()->EnterGoal(_team);
}

}  // namespace brimbo
