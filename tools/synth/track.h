#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "engine/audio/audio_clip.h"

namespace brimbo::synth {

inline constexpr float RATE = AudioClip::SAMPLE_RATE;

inline size_t SamplesIn(float seconds) {
    return static_cast<size_t>(RoundToInt(seconds * RATE));
}
inline float SecondsOf(size_t samples) {
    return static_cast<float>(samples) / RATE;
}

/// Stereo sound being put together. In a loop, whatever runs over the end carries on at the start, so it has no seam.
class Track {
public:
    /// 0 for a sound that plays once and grows as needed.
    explicit Track(float loopSeconds) : _frames(SamplesIn(loopSeconds)), _loops(loopSeconds > 0) {}

    /// `pan` is -1 (left) to 1.
    void Mix(const std::vector<float>& samples, float atSeconds, float gain, float pan);
    void AddReverb(float amount);
    /// Brings the loudest stretch to that many decibels below full scale, and rounds off the peaks.
    void Master(float decibels);
    std::string ToWav() const;

private:
    std::vector<Vec2> Echoes(float delaySeconds) const;
    float LoudestLevel() const;

    std::vector<Vec2> _frames;
    bool _loops;
};

}  // namespace brimbo::synth
