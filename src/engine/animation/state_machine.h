#pragma once

#include <functional>
#include <vector>

#include "engine/animation/controller.h"

namespace brimbo {

/// The part of an animator that the game can depend on: parameters, the state that they choose, its clock and its
/// events. It knows nothing of bones.
class StateMachine {
public:
    explicit StateMachine(const AnimatorController& controller);

    const AnimatorController& Controller() const { return _controller; }
    std::span<const float> Values() const { return _values; }
    void Set(size_t parameter, float value);
    uint32_t RaiseCount(size_t parameter) const { return _raiseCounts[parameter]; }

    /// Back to the default state, with every parameter off.
    void Reset();
    void Enter(size_t state, double normalizedTime = 0);
    /// Follows the parameters, moves the clock on, and hands over each event that it passes. A listener may do
    /// anything to the machine; once the state has been interrupted, no more of its events come.
    void Advance(float seconds, const std::function<void(const ActionCall&)>& fire);

    const AnimatorState& State() const { return _controller.states[_state]; }
    /// Which of the state's motions plays; in a blend, a fraction stands for a mix of two.
    float MotionPosition() const;
    /// Seconds for one pass, as the parameters stand.
    float Length() const;
    double NormalizedTime() const { return _time; }
    float SecondsInState() const { return _seconds; }
    /// Changes whenever a state is entered, the same one included.
    uint32_t Visit() const { return _visit; }

private:
    void FollowParameters();
    bool MayEnter(size_t state) const;
    bool IsAskedForAgain() const;
    uint32_t RaisesOfCondition() const;
    size_t ChooseMotion() const;
    void FireEvents(double from, const std::function<void(const ActionCall&)>& fire);

    const AnimatorController& _controller;
    std::vector<float> _values;
    std::vector<uint32_t> _raiseCounts;
    bool _valuesChanged = false;

    size_t _state = 0;
    /// NONE until the state first advances, since Play often comes before the parameters that choose.
    size_t _motion = AnimatorState::NONE;
    double _time = 0;
    float _seconds = 0;
    uint32_t _visit = 0;
    uint32_t _raisesAtEntry = 0;
};

}  // namespace brimbo
