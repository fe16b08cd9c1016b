/*
 * Plays music on one source and effects on another, each gated by the player's options. Effects
 * asked for by path go through a cache of loaded clips and then join those asked for by clip,
 * where a per-frame list drops repeats. Most state belongs to the single instance, while the
 * listener and the clip cache are static and need none.
 */
#include "foundation/sound/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/option_manager.h"
#include "foundation/tables/skin_data.h"

namespace brimbo {
namespace {

using Cries = std::array<std::string_view, 3>;
constexpr Cries MALE_CRIES = {"Sound/hit_Male1", "Sound/hit_Male2", "Sound/hit_Male3"};
constexpr Cries FEMALE_CRIES = {"Sound/hit_Female1", "Sound/hit_Female2", "Sound/hit_Female3"};

struct HapticPattern {
    float strength;
    float seconds;
};
constexpr auto HAPTIC_PATTERNS = std::to_array<HapticPattern>({{0.4f, 0.06f}, {0.7f, 0.12f}, {1.0f, 0.25f}});

}  // namespace

void SoundManager::Initialize() {
    if (AdoptOrCreate("SoundManager")) PlayBGM(LOBBY_MUSIC, true);
    const Camera* camera = Camera::Main();
    SetListener(camera ? camera->Object().Get<AudioListener>() : nullptr);
}

void SoundManager::OnCreate() {
    _bgmSource = &Object().Add<AudioSource>();
    _effectSource = &SceneObject::Create("EffectSource", &Object()).Add<AudioSource>();
    _effectSource->Volume(_effectVolume);
}

void SoundManager::SetListener(AudioListener* listener) {
    _listener = listener;
}

void SoundManager::PlayBGM(std::string_view path, bool loop) {
    _bgmPath = path;
    _bgmLoop = loop;
    if (!_instance) return;

    AudioSource& source = *_instance->_bgmSource;
    const AudioClip* clip = AudioClip::Load(path);
    // Only a clip that is sounding counts as undisturbed: the same clip, once stopped, starts
    // again from here.
    if (source.IsPlaying() && source.Clip() == clip) return;
    source.Stop();
    source.Clip(clip);
    source.Loop(loop);
    // The clip is set even when the option is off, so RestartBGM can start it later without a
    // path.
    if (OptionManager::GetEnableBGM()) source.Play();
}

void SoundManager::StopBGM() {
    if (_instance) _instance->_bgmSource->Stop();
}

void SoundManager::RestartBGM() {
    if (_instance && !_instance->_bgmSource->IsPlaying()) _instance->_bgmSource->Play();
}

void SoundManager::PlayEffect(std::string_view path, Vec3 pos, bool space) {
    // Asking the option before EffectClip avoids loading a file that would not be heard.
    if (OptionManager::GetEnableEffect()) PlayEffect(EffectClip(path), pos, space);
}

const AudioClip* SoundManager::EffectClip(std::string_view path) {
    if (const auto known = _clipList.find(path); known != _clipList.end()) return known->second;
    const AudioClip* clip = AudioClip::Load(path);
    // A path that fails to load is not remembered, so the next request tries it again.
    if (clip) _clipList.emplace(path, clip);
    return clip;
}

void SoundManager::PlayEffect(const AudioClip* clip, Vec3 /*pos*/, bool /*space*/) {
    if (!_instance || !clip || !OptionManager::GetEnableEffect()) return;
    std::vector<const AudioClip*>& played = _instance->_playedClipList;
    // The list is emptied in OnLateUpdate, so a second request within the frame finds the clip
    // here and ends.
    if (std::ranges::find(played, clip) != played.end()) return;
    played.push_back(clip);
    _instance->_effectSource->PlayOneShot(*clip);
}

void SoundManager::PlayEffect(const AudioClip* clip) {
    if (_listener) PlayEffect(clip, _listener->Object().Position(), false);
}

void SoundManager::StopPlayOneShot() {
    if (_instance) _instance->_effectSource->Stop();
}

void SoundManager::HitSound(const Skin_Data* skin, Vec3 pos) {
    if (!_instance || !skin) return;
    const Cries& cries = skin->_gender == GENDER::MALE ? MALE_CRIES : FEMALE_CRIES;
    // The upper end of Range is exclusive, so three cries give an index of 0 to 2.
    PlayEffect(cries[_instance->_cries.Range(0, static_cast<int>(cries.size()))], pos);
}

void SoundManager::VibrateOn(int type) {
    if (!OptionManager::GetEnableVibration()) return;
    // A type outside the table takes the nearest pattern: -1 becomes 0, and 7 becomes 2, which is
    // full strength for 0.25 seconds.
    const HapticPattern pattern = HAPTIC_PATTERNS[std::clamp<int>(type, 0, HAPTIC_PATTERNS.size() - 1)];
    Input::Vibrate(pattern.strength, pattern.seconds);
}

}  // namespace brimbo
