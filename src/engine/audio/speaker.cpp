#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/log.h"
#include "base/math.h"
#include "engine/audio/audio_clip.h"
#include "engine/os/quiet_libraries.h"

namespace brimbo {
namespace {

constexpr int VOICES = 32;
/// 23 ms: late enough never to stutter, early enough that a kick sounds as it is seen.
constexpr int BUFFER_FRAMES = 1024;

bool OpenDevice() {
    const QuietLibraries quiet;
    return Mix_OpenAudio(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, AudioClip::CHANNELS, BUFFER_FRAMES) == 0;
}

}  // namespace

Speaker::Speaker() : _serials(VOICES) {
    if (!OpenDevice()) {
        Log::Info("playing without sound: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(VOICES);
    _open = this;
}

Speaker::~Speaker() {
    if (_open != this) return;
    _open = nullptr;
    _samples.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker::Voice Speaker::Play(const AudioClip& clip, float volume, bool loop) {
    const int channel = _open ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return {};
    const Voice voice{channel, _open->_serials[channel] = ++_open->_lastSerial};
    Volume(voice, volume);
    if (Mix_Chunk* samples = _open->Samples(clip)) Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    return voice;
}

void Speaker::Volume(Voice voice, float volume) {
    if (Holds(voice)) Mix_Volume(voice.channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

void Speaker::Stop(Voice voice) {
    if (Holds(voice)) Mix_HaltChannel(voice.channel);
}

bool Speaker::Holds(Voice voice) {
    return _open && voice.channel >= 0 && _open->_serials[voice.channel] == voice.serial;
}

Mix_Chunk* Speaker::Samples(const AudioClip& clip) {
    auto known = _samples.find(&clip);
    if (known == _samples.end()) {
        known = _samples.try_emplace(&clip, Mix_LoadWAV(clip.FilePath().c_str()), Mix_FreeChunk).first;
        if (!known->second) Log::Error("{}: {}", clip.Path(), Mix_GetError());
    }
    return known->second.get();
}

}  // namespace brimbo
