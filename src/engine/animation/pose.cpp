/*
 * Blends, stacks and unwinds poses channel by channel, changing the first pose in place; the
 * second must have at least as many bones.
 */
#include "engine/animation/pose.h"

namespace brimbo {

void MixInto(Pose& pose, const Pose& other, float weight) {
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        for (int channel = 0; channel < BoneChannel::COUNT; ++channel) {
            float& value = pose[bone].channels[channel];
            value += (other[bone].channels[channel] - value) * weight;
        }
    }
}

void AddInto(Pose& pose, const Pose& overlay) {
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        for (int channel = 0; channel < BoneChannel::COUNT; ++channel) {
            float& value = pose[bone].channels[channel];
            // A scale rests at 1 and all else at 0, so an untouched overlay channel changes
            // nothing.
            const bool isScale = channel >= BoneChannel::SCALE && channel < BoneChannel::VALUE;
            value = isScale ? value * overlay[bone].channels[channel] : value + overlay[bone].channels[channel];
        }
    }
}

void UnwindTowards(Pose& pose, const Pose& target) {
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        for (int channel = BoneChannel::TURN; channel < BoneChannel::SCALE; ++channel) {
            const float goal = target[bone].channels[channel];
            // With a goal of 10, a turn of 350 becomes -10, so a mix passes through 0 instead of
            // sweeping back through 180.
            pose[bone].channels[channel] = goal + DeltaAngle(goal, pose[bone].channels[channel]);
        }
    }
}

}  // namespace brimbo
