/*
 * Keeps two audio sources that trade roles: Play flips which one is current and starts it silent,
 * and OnUpdate then raises that one while it lowers the other until it stops. One flag holds the
 * roles. OnCreate must have made both sources before any other method runs.
 */
#include "foundation/sound/audio_mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"

namespace brimbo {

void AudioMixer::Describe(Schema& schema) {
    schema.Field("mixer", &AudioMixer::_mixer);
}

void AudioMixer::OnCreate() {
    _mix1 = MakeSource();
    _mix2 = MakeSource();
}

AudioSource* AudioMixer::MakeSource() {
    if (!_mixer) return &SceneObject::Create("Source", &Object()).Add<AudioSource>();
    SceneObject& source = _mixer->Instantiate(&Object());
    source.LocalPosition({});
    source.LocalRotation({});
    return source.Get<AudioSource>();
}

AudioSource& AudioMixer::Current() const {
    return _currentPlayerMix1 ? *_mix1 : *_mix2;
}

AudioSource& AudioMixer::Other() const {
    return _currentPlayerMix1 ? *_mix2 : *_mix1;
}

void AudioMixer::Play(const AudioClip* clip) {
    if (!clip || Current().Clip() == clip) return;
    // The flip comes first, so the new clip takes over the source that was fading out, and
    // whatever still sounded there is cut.
    _currentPlayerMix1 = !_currentPlayerMix1;
    Current().Clip(clip);
    Current().Volume(0);
    Current().Play();
}

void AudioMixer::Stop() {
    _mix1->Stop();
    _mix2->Stop();
}

void AudioMixer::OnUpdate() {
    const float step = Time::Delta() * VOLUME_SPEED;
    if (Current().IsPlaying()) Current().Volume(Current().Volume() + step);
    if (!Other().IsPlaying()) return;
    Other().Volume(Other().Volume() - step);
    if (Other().Volume() <= 0) Other().Stop();
}

}  // namespace brimbo
