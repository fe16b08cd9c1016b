/*
 * Decides each frame whether an edge marker shows: both widgets hide theirs unless play is
 * running.
 */
#include "match/hud/raider_ui.h"

#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/pitch/goal.h"

namespace brimbo {

void RaiderUI::SetTarget() {
    const Ball* ball = ObjectManager::GetBall();
    if (ball && _type == RAIDER_TARGET::BALL) _target = &ball->Object();
}

void RaiderUI::OnLateUpdate() {
    if (!IsPlayRunning()) return HideMarker();
    if (_target && _target->ActiveInHierarchy()) return PointAt(_target->Position());
    // A target that is gone or inactive gives way to the ball, if there is one, and the marker
    // points at it from the next frame on.
    SetTarget();
    HideMarker();
}

void GoalMarkerUI::OnLateUpdate() {
    const Goal* goal = IsPlayRunning() ? ObjectManager::GetTargetGoal(ObjectManager::LocalTeam()) : nullptr;
    goal ? PointAt(goal->Object().Position()) : HideMarker();
}

}  // namespace brimbo
