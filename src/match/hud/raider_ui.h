#pragma once

#include "match/hud/edge_marker.h"

namespace brimbo {

enum class RAIDER_TARGET { BALL = 0 };

/// The radar: it points at the ball while that is off the screen.
class RaiderUI : public EdgeMarker {
public:
    /// Follows the ball.
    void SetTarget();
    /// Follows that object instead, for as long as it is active.
    void SetTarget(SceneObject* target) { _target = target; }

private:
    void OnLateUpdate() override;

    RAIDER_TARGET _type = RAIDER_TARGET::BALL;
    Ref<SceneObject> _target;
};

/// Points at the goal that the local side attacks, which the camera seldom has in view.
class GoalMarkerUI : public EdgeMarker {
private:
    void OnLateUpdate() override;
};

}  // namespace brimbo
