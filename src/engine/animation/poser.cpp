/*
 * Turns the state machine's current moment into bone placements each time Apply runs. Motions are
 * sampled and cross-faded into _pose, overlays go on the copy in _shown, and the result is written
 * relative to the placement each bone had at construction. Finishers come last, since they adjust
 * what the clips have set. Bones and poses share the index of the controller's bone list.
 */
#include "engine/animation/poser.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/time.h"

namespace brimbo {
namespace {

/// Per second: a blend catches up with its parameter in about a fifth of a second.
constexpr float BLEND_RATE = 14;

/// A little different for each animator, so that a crowd does not blink in step.
double NextOverlayPace() {
    static constexpr double PACES[] = {1, 1.07, 0.94, 1.03, 0.9, 1.11};
    static size_t count = 0;
    return PACES[count++ % std::size(PACES)];
}

}  // namespace

Poser::Poser(SceneObject& root, const AnimatorController& controller)
    : _overlayPace(NextOverlayPace()), _firstTime(Time::Now()) {
    // A missing bone still takes an entry, with a null object, to keep the indices aligned.
    for (const AnimatorController::Bone& bone : controller.bones) _bones.push_back(Bind(root.Find(bone.path)));
    CollectFinishers(root);
}

Poser::Bone Poser::Bind(SceneObject* object) {
    if (!object) return {};
    auto* animatable = object->Get<Animatable>();
    return {object,
            object->LocalPosition(),
            object->LocalRotation(),
            object->LocalScale(),
            object->ActiveSelf(),
            {dynamic_cast<Component*>(animatable), animatable}};
}

void Poser::CollectFinishers(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* finisher = dynamic_cast<PoseFinisher*>(component.get()))
            _finishers.push_back({component.get(), finisher});
    }
    for (const SceneObject* child : object.Children()) {
        if (!child->Get<Animator>()) CollectFinishers(*child);
    }
}

void Poser::Apply(const StateMachine& machine) {
    const double now = Time::Now();
    const auto seconds = static_cast<float>(now - std::exchange(_lastTime, now));
    SampleState(machine, seconds);
    AddOverlays(machine, (now - _firstTime) * _overlayPace);
    for (size_t i = 0; i < _bones.size(); ++i) _bones[i].Apply(_shown[i], machine.Controller().bones[i].animated);
    for (const Hook<PoseFinisher>& finisher : _finishers) {
        if (finisher.owner) finisher.face->FinishPose(seconds);
    }
}

void Poser::SampleState(const StateMachine& machine, float seconds) {
    // The exchange stands first so that _visit is updated even when the pose is empty. After
    // Forget, the empty pose is copied to _fadeFrom, which turns the fade off.
    const bool entered = std::exchange(_visit, machine.Visit()) != machine.Visit() || _pose.empty();
    const bool trails = !entered && machine.State().blendParameter != AnimatorState::NONE;
    if (entered) _fadeFrom = _pose;
    // The step depends on elapsed time, not on the number of frames: 0.05 seconds close 1 -
    // exp(-0.7), about half of the gap.
    _motionPosition = trails ? Lerp(_motionPosition, machine.MotionPosition(), 1 - std::exp(-BLEND_RATE * seconds))
                             : machine.MotionPosition();
    SampleMotions(machine);
    // A fade of 0 returns here, before anything is divided by it.
    if (_fadeFrom.empty() || machine.SecondsInState() >= machine.State().fade) return;
    // This needs the new pose already sampled, and is done once, as _fadeFrom stays the same for
    // the rest of the fade.
    if (entered) UnwindTowards(_fadeFrom, _pose);
    // Halfway through the fade OUT gives 0.75, so a quarter of the old pose is left.
    MixInto(_pose, _fadeFrom, 1 - Eased(Ease::OUT, machine.SecondsInState() / machine.State().fade));
}

void Poser::SampleMotions(const StateMachine& machine) {
    const std::vector<AnimatorState::Motion>& motions = machine.State().motions;
    const auto first = static_cast<size_t>(_motionPosition);
    motions[first].clip->Sample(machine.NormalizedTime(), _pose);
    const float share = _motionPosition - static_cast<float>(first);
    // A position of 1.25 mixes a quarter of motion 2 into motion 1.
    if (share == 0 || first + 1 == motions.size()) return;
    motions[first + 1].clip->Sample(machine.NormalizedTime(), _scratch);
    MixInto(_pose, _scratch, share);
}

void Poser::AddOverlays(const StateMachine& machine, double seconds) {
    // Overlays go on a copy, which keeps them out of the pose that a later cross-fade starts from.
    _shown = _pose;
    for (const AnimatorController::Overlay& overlay : machine.Controller().overlays) {
        if (!overlay.when.Holds(machine.Values())) continue;
        overlay.clip->Sample(seconds / overlay.clip->length, _scratch);
        AddInto(_shown, _scratch);
    }
}

// What no clip sets is left alone, so that code or a layout can still place an object that a clip scales.
void Poser::Bone::Apply(const BonePose& pose, std::bitset<BoneChannel::COUNT> animated) const {
    if (!object) return;
    if (animated[BoneChannel::MOVE]) object->LocalPosition(position + pose.Move());
    if (animated[BoneChannel::TURN]) object->LocalRotation(rotation * Euler(pose.Turn()));
    if (animated[BoneChannel::SCALE]) object->LocalScale(scale * pose.Scale());
    if (animated[BoneChannel::VALUE] && animatable.owner) animatable.face->ShowValue(pose.channels[BoneChannel::VALUE]);
    // A value of 0 keeps the object as placed: it is above -0.5 for a shown one and below 0.5 for
    // a hidden one.
    if (animated[BoneChannel::SHOWN]) object->SetActive(pose.channels[BoneChannel::SHOWN] > (shown ? -0.5f : 0.5f));
}

}  // namespace brimbo
