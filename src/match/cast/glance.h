#pragma once

#include "base/math.h"
#include "engine/animation/pose_hooks.h"
#include "engine/scene/component.h"

namespace brimbo {

/// Cheats a figure towards the main camera, as an actor does on a stage: its head always, or from high over the pitch
/// there would be nothing to see but its hat, and all of it while it dances or shows a mood on the spot. Only the
/// picture changes.
class Glance : public Component, public PoseFinisher {
public:
    void FinishPose(float seconds) override;

private:
    void OnCreate() override;
    void TurnFigure(Vec3 sight, float seconds);
    void TurnHead(Vec3 sight);

    Ref<SceneObject> _figure;
    Ref<SceneObject> _head;
    float _figureYaw = 0;
};

}  // namespace brimbo
