#pragma once

#include <vector>

#include "base/signal.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/speaker.h"
#include "engine/scene/component.h"

namespace brimbo {

/// Plays one clip of its own, and any number of one-shots over it. Sound has no place: it is the same everywhere.
/// Hiding the source silences it.
class AudioSource : public Component {
public:
    static void Describe(Schema& schema);
    /// Every clip that any source starts, audible or not.
    static Signal<const AudioClip&>& Started();

    const AudioClip* Clip() const { return _clip; }
    void Clip(const AudioClip* clip) { _clip = clip; }
    bool Loop() const { return _loop; }
    void Loop(bool loop) { _loop = loop; }
    /// 0..1
    float Volume() const { return _volume; }
    void Volume(float volume);

    /// Starts the source's own clip from its beginning.
    void Play();
    void PlayOneShot(const AudioClip& clip);
    /// Cuts the one-shots too.
    void Stop();
    /// Whether its own clip plays. This goes by game time, so it is the same with and without a speaker.
    bool IsPlaying() const;

private:
    struct Playing {
        Speaker::Voice voice;
        double endTime = 0;
    };

    void OnShow() override;
    void OnHide() override { Stop(); }
    Playing Start(const AudioClip& clip, bool loop) const;

    const AudioClip* _clip = nullptr;
    bool _loop = false;
    bool _playOnShow = false;
    float _volume = 1;
    Playing _own;
    std::vector<Playing> _oneShots;
};

/// Marks whose ears the player borrows.
class AudioListener : public Component {};

void InstallAudio();

}  // namespace brimbo
