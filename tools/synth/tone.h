#pragma once

#include <vector>

#include "base/data_node.h"
#include "base/random.h"

namespace brimbo::synth {

/// A frequency that glides through its points, which are spread evenly over a tone. One number is a steady one.
struct Glide {
    float At(float progress) const;
    std::vector<float> points;
};

/// One oscillator with its envelope and filters. Times are in seconds and frequencies in Hz.
struct Tone {
    enum class Wave { SINE, TRIANGLE, SAW, SQUARE, NOISE };

    Wave wave = Wave::SINE;
    /// In a score, a factor on the note's frequency.
    Glide pitch{{1}};
    /// [frequency factor, gain] for each copy of the oscillator: overtones, or a detuned chorus.
    std::vector<Vec2> partials{{1, 1}};
    /// [frequency factor, depth] of a modulator that fades with the tone; it makes bells and metal.
    Vec2 ring;
    /// Each is [rate, depth].
    Vec2 vibrato;
    Vec2 tremolo;

    float delay = 0;
    /// How long it is held; 0 for as long as the note.
    float length = 0;
    float attack = 0.002f;
    /// The time in which the level falls to about a third of the way to `sustain`; 0 for no decay.
    float decay = 0;
    float sustain = 0;
    float release = 0.03f;

    Glide lowpass;
    Glide highpass;
    /// Resonances side by side, like a mouth's.
    std::vector<Glide> bands;
    float resonance = 0.8f;
    float drive = 0;
    float gain = 1;
};

void Read(DataNode node, Glide& glide);
void Read(DataNode node, Tone& tone);

/// The tone's mono samples, with its pitch multiplied by `pitchFactor`.
std::vector<float> Render(const Tone& tone, float pitchFactor, float noteSeconds, RandomStream& noise);

}  // namespace brimbo::synth
