/*
 * Renders a tone to mono samples. Render sums the partials into one buffer, sends it through the
 * bands side by side, then through the low-pass and the high-pass one after the other, and Shape
 * applies envelope, tremolo, drive and gain last. The Read functions fill tones and glides from
 * data, and reject glide points and envelope times that the rendering could not divide by.
 */
#include "tone.h"

#include <algorithm>
#include <cmath>

#include "track.h"

namespace brimbo::synth {
namespace {

/// Glides, vibrato and filters are set once for this many samples.
constexpr size_t CONTROL_BLOCK = 16;
// Stays below half the sample rate, where the filter's tangent would run to infinity and
// oscillators would fold back as false tones.
constexpr float HIGHEST_FREQUENCY = RATE * 0.45f;

float Sine(float turns) {
    return std::sin(turns * 2 * PI);
}

/// Rounds off a wave's jump over one sample each side, which removes most aliasing.
float JumpCorrection(float phase, float step) {
    // Right after the jump this nears -1 and right before it 1, so the corrected saw passes
    // through 0 there instead of leaping from 1 to -1.
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - JumpCorrection(phase, step);
}

float Oscillate(Tone::Wave wave, float phase, float step, RandomStream& noise) {
    switch (wave) {
        case Tone::Wave::SINE: return Sine(phase);
        // The shift of 0.75 makes it start at 0 and reach 1 at a quarter turn, as the sine does.
        case Tone::Wave::TRIANGLE: return 4 * std::abs(Repeat(phase + 0.75f, 1) - 0.5f) - 1;
        case Tone::Wave::SAW: return Saw(phase, step);
        // Two saws half a turn apart differ by -1 in the first half and 1 in the second, and each
        // brings the correction for its own jump.
        case Tone::Wave::SQUARE: return Saw(phase, step) - Saw(Repeat(phase + 0.5f, 1), step);
        case Tone::Wave::NOISE: break;
    }
    return noise.Range(-1.0f, 1.0f);
}

// Falls from 1 towards the sustain level: with a sustain of 0.5 it is at about 0.68 after one
// decay time.
float Decay(const Tone& tone, float time) {
    return tone.decay > 0 ? tone.sustain + (1 - tone.sustain) * std::exp(-time / tone.decay) : 1;
}

void AddPartial(std::vector<float>& samples, const Tone& tone, Vec2 partial, RandomStream& noise) {
    // Phases are summed up sample by sample rather than computed from the time, so the wave stays
    // unbroken when the pitch moves. `step` is in turns per sample.
    float phase = 0, ringPhase = 0, step = 0, ringDepth = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % CONTROL_BLOCK == 0) {
            const float time = SecondsOf(i);
            const float wobble = 1 + tone.vibrato.y * Sine(time * tone.vibrato.x);
            step = tone.pitch.At(time / SecondsOf(samples.size())) * partial.x * wobble / RATE;
            ringDepth = tone.ring.y * Decay(tone, time);
        }
        const float bent = ringDepth == 0 ? phase : Repeat(phase + ringDepth * Sine(ringPhase), 1);
        // A partial that is too high is silent, but its phase runs on, so it can come back in
        // during a glide.
        if (step * RATE < HIGHEST_FREQUENCY) samples[i] += Oscillate(tone.wave, bent, step, noise) * partial.y;
        phase = Repeat(phase + step, 1);
        ringPhase = Repeat(ringPhase + step * tone.ring.x, 1);
    }
}

enum class Pass { LOW, BAND, HIGH };

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
std::vector<float> Filtered(std::vector<float> samples, Pass pass, const Glide& cutoff, float resonance) {
    // No points means no filter. This must come before At, which needs at least one point.
    if (cutoff.points.empty()) return samples;
    const float damping = 1 / resonance;
    float slope = 0, bandState = 0, lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % CONTROL_BLOCK == 0) {
            const float frequency = cutoff.At(SecondsOf(i) / SecondsOf(samples.size()));
            // The tangent makes up for the frequency warping of the digital filter, so the cut-off
            // lands where it was asked for.
            slope = std::tan(PI * std::min(frequency, HIGHEST_FREQUENCY) / RATE);
        }
        const float high = (samples[i] - (damping + slope) * bandState - lowState) / (1 + slope * (slope + damping));
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = band + slope * high;
        lowState = low + slope * band;
        // The damping factor brings the band's peak to a gain of 1 whatever the resonance.
        samples[i] = pass == Pass::LOW ? low : pass == Pass::HIGH ? high : band * damping;
    }
    return samples;
}

// Each band filters the same input and the results are added; in series they would cut away each
// other's range.
std::vector<float> ThroughBands(const std::vector<float>& samples, const Tone& tone) {
    if (tone.bands.empty()) return samples;
    std::vector<float> sum(samples.size());
    for (const Glide& band : tone.bands) {
        std::ranges::transform(sum, Filtered(samples, Pass::BAND, band, tone.resonance), sum.begin(), std::plus());
    }
    return sum;
}

void Shape(std::vector<float>& samples, const Tone& tone, float heldSeconds) {
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = SecondsOf(i);
        // Stays 1 while held, then falls to 0 over the release. Squared below, it is at a quarter
        // halfway through.
        const float fade = 1 - Clamp01((time - heldSeconds) / tone.release);
        float level = Clamp01(time / tone.attack) * Decay(tone, time) * fade * fade;
        // Tremolo only lowers the level, between 1 and 1 minus its depth.
        if (tone.tremolo.y > 0) level *= 1 - tone.tremolo.y * (1 - Sine(time * tone.tremolo.x)) / 2;
        const float sample = samples[i] * level;
        // Drive follows the envelope, so loud parts distort more than the tail. Gain comes after
        // it and leaves the distortion alone.
        samples[i] = (tone.drive > 0 ? std::tanh(sample * tone.drive) : sample) * tone.gain;
    }
}

}  // namespace

float Glide::At(float progress) const {
    // Points 100, 200 and 800 at progress 0.75 give place 1.5, halfway from 200 to 800 by ratio:
    // 400.
    const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
    const auto from = static_cast<size_t>(place);
    // The last point has no next one to glide to; a single point always ends here.
    if (from + 1 == points.size()) return points[from];
    return points[from] * std::pow(points[from + 1] / points[from], place - static_cast<float>(from));
}

void Read(DataNode node, Glide& glide) {
    glide.points = node.IsList() ? node.As<std::vector<float>>() : std::vector{node.As<float>()};
    if (glide.points.empty() || std::ranges::min(glide.points) <= 0) node.Fail("expected frequencies above 0");
}

void Read(DataNode node, Tone& tone) {
    node.AllowOnly({"wave", "pitch", "partials", "ring", "vibrato", "tremolo", "delay", "length", "attack", "decay",
                    "sustain", "release", "lowpass", "highpass", "bands", "resonance", "drive", "gain"});
    if (node.Has("wave")) tone.wave = node["wave"].Choice<Tone::Wave>({"sine", "triangle", "saw", "square", "noise"});
    node.Optional("pitch", tone.pitch);
    node.Optional("partials", tone.partials);
    node.Optional("ring", tone.ring);
    node.Optional("vibrato", tone.vibrato);
    node.Optional("tremolo", tone.tremolo);
    node.Optional("delay", tone.delay);
    node.Optional("length", tone.length);
    node.Optional("attack", tone.attack);
    node.Optional("decay", tone.decay);
    node.Optional("sustain", tone.sustain);
    node.Optional("release", tone.release);
    node.Optional("lowpass", tone.lowpass);
    node.Optional("highpass", tone.highpass);
    node.Optional("bands", tone.bands);
    node.Optional("resonance", tone.resonance);
    node.Optional("drive", tone.drive);
    node.Optional("gain", tone.gain);
    // Shape also divides by both times.
    if (tone.attack <= 0 || tone.release <= 0) node.Fail("a tone without attack or release would click");
}

std::vector<float> Render(const Tone& tone, float pitchFactor, float noteSeconds, RandomStream& noise) {
    // The tone's own length wins over the note's. The release is added on top, so the buffer ends
    // as the fade reaches 0.
    const float held = tone.length > 0 ? tone.length : noteSeconds;
    std::vector<float> samples(SamplesIn(held + tone.release));
    for (const Vec2& partial : tone.partials) AddPartial(samples, tone, {partial.x * pitchFactor, partial.y}, noise);
    samples = Filtered(ThroughBands(samples, tone), Pass::LOW, tone.lowpass, tone.resonance);
    samples = Filtered(std::move(samples), Pass::HIGH, tone.highpass, tone.resonance);
    Shape(samples, tone, held);
    return samples;
}

}  // namespace brimbo::synth
