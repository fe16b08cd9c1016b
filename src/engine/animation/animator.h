#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/animation/animator_parameter.h"
#include "engine/scene/component.h"

namespace brimbo {

class DataNode;
class Poser;
class StateMachine;

struct AnimatorStateInfo {
    AnimatorId id;
    /// Seconds for one pass.
    float length = 0;
    /// Passes since the state began. It goes on beyond 1, whether or not the clip loops.
    float normalizedTime = 0;
};

/// Plays a controller (docs/animation.md) on its object and those below it.
///
/// States and events run in every frame's animation phase. An event calls the action of its name on the components of
/// this object. Bones move only when a frame is drawn, so no rule of the game may depend on one.
/// Hiding the animator rebinds it, so a pooled object starts afresh.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;
    static void Describe(Schema& schema);

    // A parameter that the controller lacks reads as 0 and ignores writes.
    void SetBool(AnimatorId id, bool value) { SetFloat(id, value ? 1 : 0); }
    bool GetBool(AnimatorId id) const { return GetFloat(id) != 0; }
    void SetFloat(AnimatorId id, float value);
    float GetFloat(AnimatorId id) const;
    void SetTrigger(AnimatorId id) { SetBool(id, true); }

    // The same by index, for copying them to another machine. Bools and triggers are 0 or 1.
    std::span<const AnimatorParameter> Parameters() const { return _parameters; }
    float Value(size_t index) const { return _values[index]; }
    void Value(size_t index, float value);
    /// How often that bool or trigger has come on, so that a reader who looks now and then misses no pulse.
    uint32_t RaiseCount(size_t index) const;

    /// Enters the state at once. The parameters still have the last word in the next animation phase.
    void Play(AnimatorId state, float normalizedTime = 0);
    /// Back to the default state with every parameter off, and no cross-fade.
    void Rebind();
    AnimatorStateInfo CurrentState() const;
    bool IsInState(AnimatorId state) const { return CurrentState().id == state; }

    /// A factor on the clock: 1 as a rule, 0 to stand still.
    float Speed() const { return _speed; }
    void Speed(float speed) { _speed = speed > 0 ? speed : 0; }

    /// Moves the clock on and fires events. The frame calls it; so may a tool that wants a later moment.
    void Advance(float seconds);
    /// Moves the bones to where the clock stands.
    void ApplyPose();

    static void AdvanceAll();
    /// For the renderer to call before it draws.
    static void PoseAll();

private:
    void OnShow() override;
    void OnHide() override;
    void Controller(DataNode source);
    std::optional<size_t> IndexOf(AnimatorId parameter) const;

    std::unique_ptr<StateMachine> _machine;
    std::unique_ptr<Poser> _poser;
    std::span<const AnimatorParameter> _parameters;
    std::span<const float> _values;
    float _speed = 1;
};

}  // namespace brimbo
