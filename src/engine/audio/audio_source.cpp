/*
 * Starts and stops a component's sounds through Speaker, keeping for each a voice and the game
 * time at which it ends. Play and PlayOneShot both go through Start, which announces the clip
 * before playing it. Hiding the component stops everything, and nothing starts while it is hidden.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace brimbo {

void AudioSource::Describe(Schema& schema) {
    schema.Field("clip", &AudioSource::_clip).Field("loop", &AudioSource::_loop);
    schema.Field("volume", &AudioSource::_volume).Field("playOnShow", &AudioSource::_playOnShow);
}

Signal<const AudioClip&>& AudioSource::Started() {
    static Signal<const AudioClip&> started;
    return started;
}

void AudioSource::OnShow() {
    if (_playOnShow) Play();
}

void AudioSource::Volume(float volume) {
    _volume = Clamp01(volume);
    Speaker::Volume(_own.voice, _volume);
    for (const Playing& shot : _oneShots) Speaker::Volume(shot.voice, _volume);
}

void AudioSource::Play() {
    // The old playing is cleared first, so a hidden source or a null clip leaves endTime at 0 and
    // IsPlaying false.
    Speaker::Stop(std::exchange(_own, {}).voice);
    if (_clip && IsShown()) _own = Start(*_clip, _loop);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    // Ended shots are dropped here, so the list does not grow with each new one.
    std::erase_if(_oneShots, [](const Playing& shot) { return shot.endTime < Time::Now(); });
    if (IsShown()) _oneShots.push_back(Start(clip, false));
}

void AudioSource::Stop() {
    Speaker::Stop(std::exchange(_own, {}).voice);
    for (const Playing& shot : _oneShots) Speaker::Stop(shot.voice);
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return Time::Now() < _own.endTime;
}

AudioSource::Playing AudioSource::Start(const AudioClip& clip, bool loop) const {
    Started().Raise(clip);
    // A loop has no end of its own, hence infinity; a 2 s clip begun at 10 ends at 12.
    return {Speaker::Play(clip, _volume, loop),
            loop ? std::numeric_limits<double>::infinity() : Time::Now() + clip.Seconds()};
}

void InstallAudio() {
    RegisterComponent<AudioSource>("AudioSource");
    RegisterComponent<AudioListener>("AudioListener");
}

}  // namespace brimbo
