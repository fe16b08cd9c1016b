#pragma once

#include "engine/scene/component.h"

namespace brimbo {

class AudioClip;
class AudioSource;
class Template;

/// Cross-fades slowly from one clip to the next.
class AudioMixer : public Component {
public:
    /// Volume per second: a whole fade takes ten.
    static constexpr float VOLUME_SPEED = 0.1f;

    static void Describe(Schema& schema);

    /// Does nothing for null, or for the clip that is already current.
    void Play(const AudioClip* clip);
    void Stop();

private:
    void OnCreate() override;
    void OnUpdate() override;
    AudioSource* MakeSource();
    AudioSource& Current() const;
    AudioSource& Other() const;

    /// Holds an AudioSource. Without one, plain sources are used.
    const Template* _mixer = nullptr;
    Ref<AudioSource> _mix1;
    Ref<AudioSource> _mix2;
    bool _currentPlayerMix1 = false;
};

}  // namespace brimbo
