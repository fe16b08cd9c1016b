#pragma once

#include "engine/scene/component.h"
#include "online/rooms/network_view.h"

namespace brimbo {

class Animator;

/// Gives the Animator on a copy the parameters of its owner's. A bool that was on only between two states, or only
/// in a state that was lost, is on for one tick on the copy.
class AnimationSync : public Component, public NetworkView {
public:
    void OnSerializeNetworkView(NetworkStream& stream) override;

private:
    /// One bit for each bool and trigger, in the order of the parameters.
    struct Switches {
        uint32_t on = 0;
        uint32_t raised = 0;  // flips whenever the switch has gone on since the state before
    };

    void Write(NetworkStream& stream);
    void Read(NetworkStream& stream);

    Ref<Animator> _animator;
    std::vector<uint32_t> _raiseCounts;  // as of the last state written
    uint32_t _raised = 0;                // as of the last state written or read
};

}  // namespace brimbo
