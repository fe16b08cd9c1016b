#pragma once

#include <array>
#include <vector>

#include "base/math.h"

namespace brimbo {

/// Where each quantity starts among a bone's channels.
namespace BoneChannel {
inline constexpr int MOVE = 0, TURN = 3, SCALE = 6, VALUE = 9, SHOWN = 10, COUNT = 11;
}

/// How a bone differs from the way its template placed it.
struct BonePose {
    /// Added to its local position.
    Vec3 Move() const { return Triple(BoneChannel::MOVE); }
    /// Pitch, yaw and roll in degrees. They are not wrapped, so keys of 0 and 360 make a whole turn.
    Vec3 Turn() const { return Triple(BoneChannel::TURN); }
    /// Multiplies its scale.
    Vec3 Scale() const { return Triple(BoneChannel::SCALE); }
    Vec3 Triple(int first) const { return {channels[first], channels[first + 1], channels[first + 2]}; }

    /// VALUE goes to the bone's Animatable. SHOWN is 1 to show, -1 to hide and 0 to leave as placed.
    std::array<float, BoneChannel::COUNT> channels{0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0};
};

/// One entry for each bone of a controller.
using Pose = std::vector<BonePose>;

/// Moves `pose` towards `other`. A weight above 1 overshoots.
void MixInto(Pose& pose, const Pose& other, float weight);
/// Plays `overlay` on top of `pose`: scales multiply and everything else adds.
void AddInto(Pose& pose, const Pose& overlay);
/// Takes whole turns out of `pose`, so that mixing it with `target` goes the short way round.
void UnwindTowards(Pose& pose, const Pose& target);

}  // namespace brimbo
