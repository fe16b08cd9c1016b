/*
 * Collects rendered tones in a stereo buffer and turns it into the bytes of a WAV file. A looping
 * track keeps its length and wraps positions round, while one that plays once grows in Mix and
 * AddReverb. Master measures the loudness of what is there, so it has to follow all mixing and
 * reverb. ToWav relies on Master's ceiling to keep samples within 16 bits.
 */
#include "track.h"

#include <algorithm>
#include <cmath>

namespace brimbo::synth {
namespace {

/// The time in which the reverb falls by 60 dB.
constexpr float REVERB_SECONDS = 0.9f;
constexpr float ECHO_DELAYS[] = {0.0233f, 0.0297f, 0.0311f, 0.0371f, 0.0411f, 0.0437f, 0.0503f, 0.0571f};
constexpr float ECHO_BRIGHTNESS = 0.55f;
/// About as long as the ear takes to judge loudness.
constexpr float LOUDNESS_WINDOW = 0.15f;
/// Leaves room for music and a few effects at once.
constexpr float CEILING = 0.5f;

// Lowest byte first, as WAV needs: 258 in two bytes becomes 2, 1.
void Put(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i & 0xFF);
}

}  // namespace

void Track::Mix(const std::vector<float>& samples, float atSeconds, float gain, float pan) {
    const size_t start = SamplesIn(atSeconds);
    if (!_loops) _frames.resize(std::max(_frames.size(), start + samples.size()));
    // The squares of both sides add up to the same at any pan, so a sound keeps its power as it
    // moves.
    const Vec2 sides = Vec2(std::sqrt(1 - pan), std::sqrt(1 + pan)) * gain;
    for (size_t i = 0; i < samples.size(); ++i) _frames[(start + i) % _frames.size()] += sides * samples[i];
}

std::vector<Vec2> Track::Echoes(float delaySeconds) const {
    // 0.001 is -60 dB, so each trip through the line loses its share of that fall.
    const float feedback = std::pow(0.001f, delaySeconds / REVERB_SECONDS);
    std::vector<Vec2> line(SamplesIn(delaySeconds)), echoes(_frames.size());
    Vec2 dulled;
    // A loop runs on into its own start, until the tail of its end has died away there.
    const size_t count = _frames.size() + (_loops ? SamplesIn(REVERB_SECONDS) : 0);
    for (size_t i = 0; i < count; ++i) {
        Vec2& slot = line[i % line.size()];
        // The slot is read before it is refilled, so it holds what went in one delay ago.
        // Assigning lets a loop's second pass replace the start with one that includes the tail.
        echoes[i % echoes.size()] = slot;
        // A simple low-pass, so echoes lose treble with each trip.
        dulled += (slot - dulled) * ECHO_BRIGHTNESS;
        slot = _frames[i % _frames.size()] + dulled * feedback;
    }
    return echoes;
}

void Track::AddReverb(float amount) {
    if (amount <= 0) return;
    if (!_loops) _frames.resize(_frames.size() + SamplesIn(REVERB_SECONDS));
    std::vector<Vec2> wet = _frames;
    // The echoes go left and right in turn, which makes the room wide.
    Vec2 side(amount / 2, 0);
    // Echoes reads the dry frames, which stay unchanged until the end, so no delay feeds another.
    for (const float delay : ECHO_DELAYS) {
        std::ranges::transform(wet, Echoes(delay), wet.begin(),
                               [side](Vec2 sum, Vec2 echo) { return sum + echo * side; });
        side = {side.y, side.x};
    }
    _frames = std::move(wet);
}

float Track::LoudestLevel() const {
    const size_t window = SamplesIn(LOUDNESS_WINDOW);
    const auto power = [this](size_t i) { return glm::dot(_frames[i], _frames[i]) / 2.0; };
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < _frames.size(); ++i) {
        // A sliding window: the newest frame enters and the one that is now too old leaves.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

void Track::Master(float decibels) {
    const float gain = std::pow(10.0f, decibels / 20) / LoudestLevel();
    // Quiet frames pass almost unchanged and peaks bend towards the ceiling: 0.5 after the gain
    // becomes about 0.38.
    for (Vec2& frame : _frames) frame = glm::tanh(frame * (gain / CEILING)) * CEILING;
}

std::string Track::ToWav() const {
    constexpr uint32_t FRAME_BYTES = AudioClip::CHANNELS * sizeof(int16_t);
    constexpr uint32_t FORMAT_BYTES = 16, PCM = 1;
    const auto dataBytes = static_cast<uint32_t>(_frames.size()) * FRAME_BYTES;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own tag and size field, 8 bytes.
    Put(wav, AudioClip::WAV_HEADER_BYTES - 8 + dataBytes, 4);
    wav += "WAVEfmt ";
    Put(wav, FORMAT_BYTES, 4);
    Put(wav, PCM, 2);
    Put(wav, AudioClip::CHANNELS, 2);
    Put(wav, AudioClip::SAMPLE_RATE, 4);
    Put(wav, AudioClip::SAMPLE_RATE * FRAME_BYTES, 4);
    Put(wav, FRAME_BYTES, 2);
    Put(wav, 16, 2);
    wav += "data";
    Put(wav, dataBytes, 4);
    for (const Vec2& frame : _frames) {
        // Negative samples wrap round as unsigned, and their low two bytes are the signed 16-bit
        // value.
        for (const float sample : {frame.x, frame.y})
            Put(wav, static_cast<uint32_t>(RoundToInt(sample * INT16_MAX)), 2);
    }
    return wav;
}

}  // namespace brimbo::synth
