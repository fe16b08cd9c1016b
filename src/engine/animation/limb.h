#pragma once

#include "engine/animation/pose_hooks.h"
#include "engine/scene/scene_object.h"

namespace brimbo {

/// An arm or a leg that finds its own way to its hand or foot, so that clips need only place those. It bends when the
/// end is near and stretches like rubber when it is far. It sits on the upper bone; the lower one is that bone's
/// sibling, and both are modelled hanging down from their origins.
class Limb : public Component, public PoseFinisher {
public:
    static void Describe(Schema& schema);
    void FinishPose(float seconds) override;

private:
    Ref<SceneObject> _lower;
    Ref<SceneObject> _end;
    /// Of each of the two bones, unstretched.
    float _length = 1;
    /// The yaw at which the joint points while the limb hangs: 0 for a knee, near 180 for an elbow.
    float _joint = 0;
    /// The end turns with the lower bone, as a fist does.
    bool _turnsEnd = false;
};

}  // namespace brimbo
