#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace brimbo {
namespace {

/// The way from one key to the next.
struct Stretch {
    float Slope(size_t bone, int channel) const {
        if (!from) return 0;
        return (to->pose[bone].channels[channel] - from->pose[bone].channels[channel]) / (to->time - from->time);
    }

    const Clip::Key* from = nullptr;
    const Clip::Key* to = nullptr;
};

/// The stretch that ends at key `end`. Beyond its ends a loop goes round, and any other clip stands still.
Stretch StretchTo(const Clip& clip, size_t end) {
    const size_t last = clip.keys.size() - 1;
    if (end < 1 || end > last) {
        if (!clip.loops) return {};
        end = end < 1 ? last : 1;
    }
    return {&clip.keys[end - 1], &clip.keys[end]};
}

/// The speed at a key. The harmonic mean keeps the curve between its keys, so a planted foot stays on the ground.
float SlopeBetween(float before, float after) {
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

/// Bends the in-and-out mix in `pose` into a cubic Hermite curve.
void AddFlow(const Clip& clip, size_t end, float t, Pose& pose) {
    const Stretch before = StretchTo(clip, end - 1), during = StretchTo(clip, end), after = StretchTo(clip, end + 1);
    const float seconds = during.to->time - during.from->time;
    const float leaving = t * (1 - t) * (1 - t) * seconds, arriving = t * t * (t - 1) * seconds;
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        for (int channel = 0; channel < BoneChannel::SHOWN; ++channel) {
            const float slope = during.Slope(bone, channel);
            if (slope == 0) continue;
            pose[bone].channels[channel] += leaving * SlopeBetween(before.Slope(bone, channel), slope) +
                                            arriving * SlopeBetween(slope, after.Slope(bone, channel));
        }
    }
}

}  // namespace

void Clip::Sample(double normalizedTime, Pose& pose) const {
    const auto time =
        static_cast<float>((loops ? normalizedTime - std::floor(normalizedTime) : normalizedTime) * length);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        pose = (next == keys.begin() ? keys.front() : keys.back()).pose;
        return;
    }
    const Key& previous = *(next - 1);
    const float t = InverseLerp(previous.time, next->time, time);
    pose = previous.pose;
    MixInto(pose, next->pose, Eased(next->ease, t));
    if (next->ease == Ease::SMOOTH) AddFlow(*this, next - keys.begin(), t, pose);
}

}  // namespace brimbo
