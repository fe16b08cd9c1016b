#pragma once

#include <vector>

#include "engine/animation/pose_hooks.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/scene_object.h"

namespace brimbo {

/// The part of an animator that is only for the eye: it turns a state machine's moment into a pose, and moves the
/// bones. It is not even made until something is drawn.
class Poser {
public:
    /// Finds the bones under `root`, and takes their places as their rest. One that is missing is left out.
    Poser(SceneObject& root, const AnimatorController& controller);

    void Apply(const StateMachine& machine);
    /// The next pose comes without a cross-fade.
    void Forget() { _pose.clear(); }

private:
    /// An interface of a component, for as long as that lives.
    template <class T>
    struct Hook {
        Ref<Component> owner;
        T* face = nullptr;
    };
    struct Bone {
        void Apply(const BonePose& pose, std::bitset<BoneChannel::COUNT> animated) const;

        Ref<SceneObject> object;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        bool shown = true;
        Hook<Animatable> animatable;
    };

    static Bone Bind(SceneObject* object);
    void CollectFinishers(const SceneObject& object);
    void SampleState(const StateMachine& machine, float seconds);
    void SampleMotions(const StateMachine& machine);
    void AddOverlays(const StateMachine& machine, double seconds);

    std::vector<Bone> _bones;
    std::vector<Hook<PoseFinisher>> _finishers;
    /// The overlays' clock starts with the first picture, so a portrait is never caught blinking.
    double _overlayPace;
    double _firstTime;

    uint32_t _visit = 0;
    double _lastTime = -1;
    /// Trails the machine's, so that a sudden start or stop is eased.
    float _motionPosition = 0;
    /// The states' pose, and the same with the overlays on it.
    Pose _pose;
    Pose _shown;
    /// Where the figure was when the state began.
    Pose _fadeFrom;
    Pose _scratch;
};

}  // namespace brimbo
