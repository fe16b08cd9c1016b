/*
 * Chooses one state from the parameters and runs its clock. Set only records values and raises;
 * Advance acts on them, first moving on from a state that has run out, then following the
 * parameters, then advancing the clock and firing the events it passed. Every change of state goes
 * through Enter, whose new visit number tells FireEvents that the old visit was interrupted. _time
 * counts passes of the motion, not seconds, and is not wrapped.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <cmath>

namespace brimbo {
namespace {

constexpr size_t NONE = AnimatorState::NONE;

}  // namespace

StateMachine::StateMachine(const AnimatorController& controller)
    : _controller(controller), _values(controller.parameters.size()), _raiseCounts(controller.parameters.size()) {
    Reset();
}

void StateMachine::Set(size_t parameter, float value) {
    if (_values[parameter] == value) return;
    const bool isFlag = _controller.parameters[parameter].type != AnimatorParameter::Type::FLOAT;
    if (isFlag && value != 0) ++_raiseCounts[parameter];
    _values[parameter] = value;
    _valuesChanged = true;
}

void StateMachine::Reset() {
    std::ranges::fill(_values, 0.0f);
    Enter(_controller.defaultState);
}

void StateMachine::Enter(size_t state, double normalizedTime) {
    _state = state;
    _motion = NONE;
    _time = normalizedTime;
    _seconds = 0;
    ++_visit;
    _raisesAtEntry = RaisesOfCondition();
    _valuesChanged = true;
    // A trigger is used up on entry, so its condition no longer holds; a state that is not held
    // then stays until its clock reaches 1.
    for (const AnimatorCondition::Term& term : State().when.terms) {
        if (_controller.parameters[term.parameter].type == AnimatorParameter::Type::TRIGGER)
            _values[term.parameter] = 0;
    }
}

void StateMachine::Advance(float seconds, const std::function<void(const ActionCall&)>& fire) {
    // Strictly past 1, so that an event at the very end, which fires only once the clock is beyond
    // it, still comes.
    if (!State().held && State().then != NONE && _time > 1) Enter(State().then);
    FollowParameters();
    if (_motion == NONE) _motion = ChooseMotion();
    const double from = _time;
    _time += seconds / Length();
    _seconds += seconds;
    FireEvents(from, fire);
}

// The most urgent state that is asked for plays. One that plays once counts as asked for until it is over.
void StateMachine::FollowParameters() {
    if (!std::exchange(_valuesChanged, false)) return;
    // Earlier states outrank later ones, since the loop stops at the current state while that is
    // still asked for.
    for (size_t state = 0; state < _controller.states.size(); ++state) {
        if (state != _state) {
            if (MayEnter(state)) return Enter(state);
        } else if (!State().when.Empty()) {
            const bool holds = State().when.Holds(_values);
            if (holds && IsAskedForAgain()) return Enter(state);
            if (holds) return;
            // The flag stays up so that later calls look again until the pass is over, even if no
            // parameter changes.
            _valuesChanged = !State().held && _time < 1;
            if (_valuesChanged) return;
        }
    }
    if (State().held) Enter(State().then != NONE ? State().then : _controller.defaultState);
}

bool StateMachine::MayEnter(size_t state) const {
    const AnimatorState& candidate = _controller.states[state];
    if (candidate.when.Empty() || !candidate.when.Holds(_values)) return false;
    return candidate.from.empty() || std::ranges::find(candidate.from, _state) != candidate.from.end();
}

// A bool that went off and on again between two frames asks for a second punch, not for the end of the first.
bool StateMachine::IsAskedForAgain() const {
    return RaisesOfCondition() != _raisesAtEntry;
}

uint32_t StateMachine::RaisesOfCondition() const {
    // Only the first term is watched, so raising another one does not restart the state.
    return State().when.Empty() ? 0 : _raiseCounts[State().when.terms.front().parameter];
}

size_t StateMachine::ChooseMotion() const {
    const auto fits = [this](const AnimatorState::Motion& motion) { return motion.when.Holds(_values); };
    return std::ranges::find_if(State().motions, fits) - State().motions.begin();
}

float StateMachine::MotionPosition() const {
    if (State().blendParameter != NONE) return State().BlendPosition(_values[State().blendParameter]);
    return static_cast<float>(_motion != NONE ? _motion : ChooseMotion());
}

// Paces are mixed rather than lengths, or a slow idle would hold back the first steps of a walk.
float StateMachine::Length() const {
    const float position = MotionPosition();
    const auto first = static_cast<size_t>(position);
    const float share = position - static_cast<float>(first);
    const float length = State().motions[first].clip->length;
    // Lengths of 2 and 1 mixed evenly have paces of 0.5 and 1, so the length is 1 / 0.75, about
    // 1.33. With a share of 0 there may be no next motion to read.
    return share == 0 ? length : 1 / Lerp(1 / length, 1 / State().motions[first + 1].clip->length, share);
}

void StateMachine::FireEvents(double from, const std::function<void(const ActionCall&)>& fire) {
    const Clip& clip = *State().motions[std::lround(MotionPosition())].clip;
    if (clip.events.empty()) return;
    const uint32_t visit = _visit;
    const double to = _time;
    // A step from 0.9 to 1.1 covers passes 0 and 1. One from exactly 2 starts at pass 1, whose
    // event at the clip's full length falls on 2.
    const auto firstPass = clip.loops ? static_cast<int64_t>(std::ceil(from)) - 1 : 0;
    const auto lastPass = clip.loops ? static_cast<int64_t>(to) : 0;
    for (int64_t pass = std::max<int64_t>(firstPass, 0); pass <= lastPass; ++pass) {
        for (const Clip::Event& event : clip.events) {
            const double time = static_cast<double>(pass) + event.time / clip.length;
            // An event exactly at the end waits for the next call, which starts there, so it fires
            // once.
            if (time < from || time >= to) continue;
            fire(event.call);
            if (_visit == visit) FollowParameters();
            if (_visit != visit) return;
        }
    }
}

}  // namespace brimbo
