/*
 * Turns a recipe into a finished stereo track. Cook takes the layers in order, and AddLayer makes
 * a list of strikes for each one: from a score, from random scatter, or a single default strike.
 * Each tone of the layer is rendered once per strike and mixed into the shared track. Reverb and
 * then mastering come after the last layer, since both work on the whole mix. One random stream
 * runs through all layers, so a layer that draws more numbers changes what later ones draw.
 */
#include "recipe.h"

#include <cmath>

#include "score.h"
#include "tone.h"

namespace brimbo::synth {
namespace {

constexpr float EFFECT_DECIBELS = -19;
/// A note ends a little before the next, so that repeated ones are heard apart.
constexpr float NOTE_GATE = 0.9f;

struct Strike {
    float at = 0;
    float seconds = 0;
    float pitch = 1;
    float gain = 1;
    float pan = 0;
};

struct Timing {
    // With steps of 0.1 s and a swing of 0.2, step 3 starts at 0.32 s and step 4 at 0.4 s.
    float Of(int step) const { return (static_cast<float>(step) + (step % 2 == 1 ? swing : 0)) * stepSeconds; }

    float stepSeconds = 0;
    /// How much of a step the odd ones come late.
    float swing = 0;
    float loopSeconds = 0;
};

/// In a loop the score repeats until the loop is full.
std::vector<Strike> Played(DataNode notes, const Timing& timing) {
    const auto score = notes.As<Score>();
    // Rounding takes up float error: 3.2 s in steps of 0.05 s must give exactly 64.
    const int total = timing.loopSeconds > 0 ? RoundToInt(timing.loopSeconds / timing.stepSeconds) : score.steps;
    if (total % score.steps != 0)
        notes.Fail("its " + std::to_string(score.steps) + " steps do not fill the loop evenly");
    std::vector<Strike> strikes;
    for (int start = 0; start < total; start += score.steps) {
        for (const Note& note : score.notes) {
            const float at = timing.Of(start + note.step);
            // The length runs between swung times, so with that swing a note on an even step lasts
            // longer than one on an odd step.
            strikes.push_back(
                {at, (timing.Of(start + note.step + note.steps) - at) * NOTE_GATE, note.pitch, note.gain});
        }
    }
    return strikes;
}

/// Many strikes at random times, pitches and places: shards, claps, voices.
std::vector<Strike> Scattered(DataNode scatter, RandomStream& random) {
    scatter.AllowOnly({"count", "seconds", "octaves", "fade"});
    const float seconds = scatter["seconds"].As<float>(), octaves = scatter.Get("octaves", 0.0f);
    std::vector<Strike> strikes(scatter["count"].As<int>());
    for (Strike& strike : strikes) {
        const float when = random.Value();
        strike.at = when * seconds;
        // Half the range lies on either side: 2 octaves give factors from 0.5 to 2.
        strike.pitch = std::exp2(random.Range(-octaves, octaves) / 2);
        strike.gain = random.Range(0.5f, 1.0f) * (1 - when * scatter.Get("fade", 0.0f));
        strike.pan = random.Range(-0.8f, 0.8f);
    }
    return strikes;
}

std::vector<Tone> TonesOf(DataNode play, DataNode instruments) {
    const DataNode tones = play.IsText() ? instruments[play.Text()] : play;
    return tones.IsList() ? tones.As<std::vector<Tone>>() : std::vector{tones.As<Tone>()};
}

void AddLayer(Track& track, DataNode layer, DataNode instruments, Timing timing, RandomStream& random) {
    layer.AllowOnly({"play", "notes", "steps", "scatter", "at", "pitch", "gain", "pan"});
    // The layer gets its own even step length, without swing. The loop length stays, so Played
    // fits more or fewer steps into it.
    if (layer.Has("steps")) timing = {timing.stepSeconds * layer["steps"].As<float>(), 0, timing.loopSeconds};
    // Offsets for the whole layer: time and pan are added to each strike's, pitch and gain
    // multiplied.
    const Strike all{layer.Get("at", 0.0f), 0, layer.Get("pitch", 1.0f), layer.Get("gain", 1.0f),
                     layer.Get("pan", 0.0f)};
    // The default strike lasts 0 seconds, so the tone's own length decides.
    const std::vector<Strike> strikes = layer.Has("notes")     ? Played(layer["notes"], timing)
                                        : layer.Has("scatter") ? Scattered(layer["scatter"], random)
                                                               : std::vector<Strike>(1);
    for (const Tone& tone : TonesOf(layer["play"], instruments)) {
        for (const Strike& strike : strikes) {
            track.Mix(Render(tone, strike.pitch * all.pitch, strike.seconds, random), all.at + strike.at + tone.delay,
                      strike.gain * all.gain, glm::clamp(strike.pan + all.pan, -1.0f, 1.0f));
        }
    }
}

}  // namespace

Track Cook(DataNode recipe, DataNode instruments) {
    recipe.AllowOnly({"layers", "step", "swing", "loop", "reverb", "decibels"});
    const float step = recipe.Get("step", 0.1f);
    // The loop is given in steps; 0 makes a track that plays once.
    const Timing timing{step, recipe.Get("swing", 0.0f), static_cast<float>(recipe.Get("loop", 0)) * step};
    Track track(timing.loopSeconds);
    RandomStream random;
    for (const DataNode layer : recipe["layers"].Items()) AddLayer(track, layer, instruments, timing, random);
    track.AddReverb(recipe.Get("reverb", 0.0f));
    track.Master(recipe.Get("decibels", EFFECT_DECIBELS));
    return track;
}

}  // namespace brimbo::synth
