/*
 * Ties an object's state machine and poser to the frame. Shown animators sit in one shared list:
 * AdvanceAll moves their clocks and sends the events that fall due as actions, and PoseAll puts
 * the bones where those clocks stand. The machine exists only once a controller has been read, and
 * the poser only once a pose has been applied.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "base/live_list.h"
#include "base/log.h"
#include "engine/animation/poser.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace brimbo {
namespace {

LiveList<Animator>& ShownAnimators() {
    static LiveList<Animator> animators;
    return animators;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Schema& schema) {
    schema.Field("controller", &Animator::Controller).Field("speed", &Animator::_speed);
}

void Animator::Controller(DataNode source) {
    _machine = std::make_unique<StateMachine>(AnimatorController::Load(source));
    // Both spans are views and not copies, so they are taken again whenever the machine is
    // replaced.
    _parameters = _machine->Controller().parameters;
    _values = _machine->Values();
}

void Animator::OnShow() {
    ShownAnimators().Add(this);
}

void Animator::OnHide() {
    ShownAnimators().Remove(this);
    Rebind();
}

// The list is empty until a controller is read, so SetFloat and GetFloat find nothing then and
// never reach a missing machine.
std::optional<size_t> Animator::IndexOf(AnimatorId parameter) const {
    const auto found = std::ranges::find(_parameters, parameter, &AnimatorParameter::id);
    if (found == _parameters.end()) return std::nullopt;
    return found - _parameters.begin();
}

void Animator::SetFloat(AnimatorId id, float value) {
    if (const auto index = IndexOf(id)) Value(*index, value);
}

float Animator::GetFloat(AnimatorId id) const {
    const auto index = IndexOf(id);
    return index ? Value(*index) : 0;
}

// Checks nothing, unlike SetFloat: the index must come from Parameters.
void Animator::Value(size_t index, float value) {
    _machine->Set(index, value);
}

uint32_t Animator::RaiseCount(size_t index) const {
    return _machine->RaiseCount(index);
}

void Animator::Play(AnimatorId state, float normalizedTime) {
    if (!_machine) return;
    const std::vector<AnimatorState>& states = _machine->Controller().states;
    const auto found = std::ranges::find(states, state, &AnimatorState::id);
    if (found == states.end()) return Log::Error("{}: asked to play a state that its animator lacks", Object().Path());
    _machine->Enter(found - states.begin(), normalizedTime);
}

void Animator::Rebind() {
    if (_machine) _machine->Reset();
    if (_poser) _poser->Forget();
}

AnimatorStateInfo Animator::CurrentState() const {
    if (!_machine) return {};
    return {_machine->State().id, _machine->Length(), static_cast<float>(_machine->NormalizedTime())};
}

void Animator::Advance(float seconds) {
    if (!_machine) return;
    _machine->Advance(seconds, [this](const ActionCall& call) { SendAction(Object(), call); });
}

void Animator::ApplyPose() {
    if (!_machine) return;
    if (!_poser) _poser = std::make_unique<Poser>(Object(), _machine->Controller());
    _poser->Apply(*_machine);
}

void Animator::AdvanceAll() {
    // Speed counts here and not in Advance, whose direct callers give unscaled seconds. At speed
    // 0.5, a delta of 0.02 moves the clock by 0.01.
    ShownAnimators().ForEach([](Animator& animator) { animator.Advance(Time::Delta() * animator._speed); });
}

void Animator::PoseAll() {
    ShownAnimators().ForEach([](Animator& animator) { animator.ApplyPose(); });
}

}  // namespace brimbo
