#pragma once

#include "base/math.h"
#include "engine/animation/pose_hooks.h"
#include "engine/scene/component.h"

namespace brimbo {

/// Follow-through for an ear, a plume or a scarf: the bone's tip hangs on a spring, and the bone turns after it.
class Dangle : public Component, public PoseFinisher {
public:
    static void Describe(Schema& schema);
    void FinishPose(float seconds) override;

private:
    void OnCreate() override;
    void Swing(Vec3 anchor, float seconds);

    /// In the bone's own space.
    Vec3 _tip{0, 1, 0};
    /// Degrees it may turn: about 10 for a hat, 50 for a scarf.
    float _limit = 30;

    Quat _rest{1, 0, 0, 0};
    /// Of the tip, in the world.
    Vec3 _position{0};
    Vec3 _velocity{0};
};

}  // namespace brimbo
