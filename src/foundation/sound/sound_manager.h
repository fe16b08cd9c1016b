#pragma once

#include <map>

#include "base/random.h"
#include "foundation/manager.h"

namespace brimbo {

class AudioClip;
class AudioListener;
class AudioSource;
struct Skin_Data;

/// Plays the music, the effects and the haptics, as far as the options allow. Sound has no place in the world:
/// positions are accepted and ignored. Before Initialize, and for a path that does not load, nothing plays.
class SoundManager : public Manager<SoundManager> {
public:
    static constexpr std::string_view ClickSound = "Sound/interface_button";
    static constexpr std::string_view LOBBY_MUSIC = "Sound/bgm";

    /// The first call starts the lobby's music. Every call takes the main camera's listener.
    static void Initialize();
    static void SetListener(AudioListener* listener);

    /// Music that is already playing goes on undisturbed. With the option off the clip waits, silent.
    static void PlayBGM(std::string_view path, bool loop);
    static void StopBGM();
    static void RestartBGM();

    /// A clip sounds at most once a frame, however many ask for it.
    static void PlayEffect(std::string_view path, Vec3 pos = {}, bool space = false);
    static void PlayEffect(const AudioClip* clip, Vec3 pos, bool space);
    /// Silent while there is no listener.
    static void PlayEffect(const AudioClip* clip);
    /// Cuts every effect that still sounds.
    static void StopPlayOneShot();

    /// One of the three cries of that skin's gender.
    static void HitSound(const Skin_Data* skin, Vec3 pos);
    static void ButtonClickSound() { PlayEffect(ClickSound); }
    /// Pattern 0 is a light tick; higher ones are heavier.
    static void VibrateOn(int type);

private:
    static const AudioClip* EffectClip(std::string_view path);

    void OnCreate() override;
    void OnLateUpdate() override { _playedClipList.clear(); }

    static inline std::string _bgmPath;
    static inline bool _bgmLoop = true;
    static inline std::map<std::string, const AudioClip*, std::less<>> _clipList;
    static inline Ref<AudioListener> _listener;

    float _effectVolume = 1;
    Ref<AudioSource> _bgmSource;
    Ref<AudioSource> _effectSource;
    std::vector<const AudioClip*> _playedClipList;
    /// Not the game's generator: the effects option must not change how a match plays.
    RandomStream _cries;
};

}  // namespace brimbo
