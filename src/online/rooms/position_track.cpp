#include "online/rooms/position_track.h"

#include <algorithm>
#include <cmath>

namespace brimbo {
namespace {

constexpr size_t KEPT_SAMPLES = 16;
constexpr double MAX_GUESS_SECONDS = 0.1;
constexpr float ERROR_FADE_SECONDS = 0.3f;
constexpr float MAX_EASED_DISTANCE = 25;  // farther than any disagreement about a moving object: it was put there
constexpr double VELOCITY_SECONDS = 0.02;

}  // namespace

void PositionTrack::Clear() {
    _samples.clear();
    _playhead.reset();
    _velocity = {};
}

// If we had run out of samples and guessed, the new one moves the path under the copy. The copy stays where it is.
void PositionTrack::Add(const Sample& sample) {
    if (!Empty() && sample.time <= _samples.back().time) return;
    const Vec3 before = _playhead ? At(_playhead->time).pose.position : Vec3{};
    if (_samples.size() == KEPT_SAMPLES) _samples.erase(_samples.begin());
    _samples.push_back(sample);
    if (_playhead) _error += before - At(_playhead->time).pose.position;
}

PositionTrack::Pose PositionTrack::Play(double time, float frameSeconds, Vec3 shown) {
    const Sample now = At(time);
    if (!_playhead) _error = shown - now.pose.position;
    if ((_playhead && _playhead->teleports != now.teleports) || Length(_error) > MAX_EASED_DISTANCE) _error = {};
    FadeError(frameSeconds);
    _playhead = {time, now.teleports};

    const Sample earlier = At(time - VELOCITY_SECONDS);
    const Vec3 moved = earlier.teleports == now.teleports ? now.pose.position - earlier.pose.position : Vec3{};
    _velocity = moved / static_cast<float>(VELOCITY_SECONDS);
    return {now.pose.position + _error, now.pose.rotation};
}

// At an even pace, which is the slowest way to be done in time.
void PositionTrack::FadeError(float frameSeconds) {
    _fadeSpeed = _error == Vec3{} ? 0 : std::max(_fadeSpeed, Length(_error) / ERROR_FADE_SECONDS);
    _error = MoveTowards(_error, {}, _fadeSpeed * frameSeconds);
}

PositionTrack::Sample PositionTrack::At(double time) const {
    const auto next = std::ranges::upper_bound(_samples, time, {}, &Sample::time);
    if (next == _samples.end()) return Guess(time);
    if (next == _samples.begin()) return *next;

    const Sample& last = *std::prev(next);
    if (last.teleports != next->teleports) return last;
    const auto factor = static_cast<float>((time - last.time) / (next->time - last.time));
    const Pose pose{Lerp(last.pose.position, next->pose.position, factor),
                    Slerp(last.pose.rotation, next->pose.rotation, factor)};
    return {time, pose, last.teleports};
}

// Carries on for a moment. Height is not guessed, or whatever was falling would sink through the ground.
PositionTrack::Sample PositionTrack::Guess(double time) const {
    Sample guess = _samples.back();
    if (_samples.size() < 2) return guess;
    const Sample& before = _samples[_samples.size() - 2];
    if (before.teleports != guess.teleports) return guess;

    const Vec3 step = Flat(guess.pose.position - before.pose.position);
    guess.pose.position +=
        step * static_cast<float>(std::min(time - guess.time, MAX_GUESS_SECONDS) / (guess.time - before.time));
    return guess;
}

}  // namespace brimbo
