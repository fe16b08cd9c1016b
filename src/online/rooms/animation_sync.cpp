/*
 * Copies an animator's parameters from the owner to the other clients. A state holds the floats in
 * parameter order, then one mask of the values that are on and one of raises. It carries no names
 * or counts, so both sides need the same parameters in the same order. OnCreate must find the
 * Animator before states can flow.
 */
#include "online/rooms/animation_sync.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace brimbo {
namespace {

using Type = AnimatorParameter::Type;

// Bits has 32 bits, and shifting by 32 or more would be undefined. The array in Read has this size
// too.
constexpr size_t MAX_PARAMETERS = 32;
// 0.5 is exactly 32 steps, while 0.3 lies between 19 and 20 and arrives slightly off.
constexpr float FLOAT_STEP = 1.0f / 64;  // whole numbers and halves, which pick clips, arrive exactly

}  // namespace

void AnimationSync::OnCreate() {
    _animator = Object().Get<Animator>();
    _raiseCounts.resize(_animator->Parameters().size());
    if (_raiseCounts.size() > MAX_PARAMETERS) throw std::length_error("the animator has too many parameters to sync");
}

void AnimationSync::OnSerializeNetworkView(NetworkStream& stream) {
    // Repeats the limit of OnCreate, because `_raiseCounts` already has its full size when that
    // throws.
    if (!_animator || _raiseCounts.size() > MAX_PARAMETERS) return;
    if (stream.IsWriting()) {
        Write(stream);
    } else {
        Read(stream);
    }
}

void AnimationSync::Write(NetworkStream& stream) {
    Bits on = 0;
    for (size_t i = 0; i < _raiseCounts.size(); ++i) {
        if (_animator->Parameters()[i].type == Type::FLOAT) {
            stream.WriteRounded(_animator->Value(i), FLOAT_STEP);
            continue;
        }
        const uint32_t count = _animator->RaiseCount(i);
        // Flips once per state however often the parameter was raised: a count going from 3 to 5
        // flips the bit, 3 to 3 does not. The flip stays in later states until the next raise, so
        // it can be noticed after a lost state.
        if (std::exchange(_raiseCounts[i], count) != count) _raisedHere ^= Bits{1} << i;
        if (_animator->Value(i) != 0) on |= Bits{1} << i;
    }
    stream.Write(on, _raisedHere);
}

void AnimationSync::Read(NetworkStream& stream) {
    const auto parameters = _animator->Parameters();
    // Everything is read before anything is applied, so a read that throws leaves the animator
    // unchanged.
    std::array<float, MAX_PARAMETERS> floats{};
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].type == Type::FLOAT) floats[i] = stream.ReadRounded(FLOAT_STEP);
    }
    const auto on = stream.Read<Bits>();
    const auto raised = stream.Read<Bits>();

    // A second state in the same frame must not take back a pulse that the animator has not seen yet.
    if (std::exchange(_pulseFrame, Time::Frame()) != Time::Frame()) _pulses = 0;
    // A differing bit is a pulse: 0100 followed by 0110 pulses parameter 1. The first state is
    // compared with itself, so raises from before this copy began to listen do not fire.
    _pulses |= raised ^ _raisedThere.value_or(raised);
    _raisedThere = raised;

    for (size_t i = 0; i < parameters.size(); ++i) {
        const bool pulsed = (_pulses >> i & 1) != 0;
        // A pulsed bool is set to 1 even if its on bit is clear; a state in a later frame turns it
        // off. Types other than FLOAT and BOOL are written only on a pulse and are otherwise left
        // alone.
        if (parameters[i].type == Type::FLOAT) {
            _animator->Value(i, floats[i]);
        } else if (parameters[i].type == Type::BOOL || pulsed) {
            _animator->Value(i, pulsed || (on >> i & 1) != 0 ? 1 : 0);
        }
    }
}

}  // namespace brimbo
