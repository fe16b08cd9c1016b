#pragma once

#include "engine/scene/component.h"
#include "online/rooms/network_view.h"

namespace brimbo {

class Animator;

/// Gives the Animator on a copy the parameters of its owner's. A bool that was on only between two states, or only
/// in a state that was lost, is on for one tick on the copy. It sits on the Animator's object.
class AnimationSync : public Component, public NetworkView {
public:
    void OnSerializeNetworkView(NetworkStream& stream) override;

private:
    /// One bit for each parameter, in the animator's order.
    using Bits = uint32_t;

    void OnCreate() override;
    void Write(NetworkStream& stream);
    void Read(NetworkStream& stream);

    Ref<Animator> _animator;
    std::vector<uint32_t> _raiseCounts;  ///< As of the last state written.
    Bits _raisedHere = 0;                ///< A bit flips in each state before which its parameter has come on.
    std::optional<Bits> _raisedThere;    ///< The same, from the last state read.
    Bits _pulses = 0;                    ///< What has come on in the states read during `_pulseFrame`.
    int64_t _pulseFrame = -1;
};

}  // namespace brimbo
