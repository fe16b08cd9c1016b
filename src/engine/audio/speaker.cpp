/*
 * Plays clips through SDL_mixer, choosing for each either one of 32 sample channels or the single
 * music stream. Play returns a voice, which is a channel with a serial number, and Volume and Stop
 * act only while that serial still owns the channel. Without an open device Play returns an empty
 * voice, which the other calls ignore.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/log.h"
#include "base/math.h"
#include "base/owned.h"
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

/// A piece of music weighs megabytes, so it plays straight from its file. The mixer can do that for one at a time.
constexpr float MUSIC_SECONDS = 20;
// One past the mixer's own channels 0 to 31, so a voice can name the music stream in the same way.
constexpr int STREAM_CHANNEL = VOICES;

Owned<Mix_Music, Mix_FreeMusic> stream;

void Stream(const AudioClip& clip, int repeats) {
    stream.reset(Mix_LoadMUS(clip.FilePath().c_str()));
    if (!stream || Mix_PlayMusic(stream.get(), repeats) != 0) Log::Error("{}: {}", clip.Path(), Mix_GetError());
}

int FreeChannel(const AudioClip& clip) {
    // A 90 s clip streams if no music plays; otherwise it asks for a sample channel like a short
    // one, and gets -1 when all are busy.
    return clip.Seconds() > MUSIC_SECONDS && !Mix_PlayingMusic() ? STREAM_CHANNEL : Mix_GroupAvailable(-1);
}

}  // namespace

Speaker::Speaker() : _serials(STREAM_CHANNEL + 1) {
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
    // SDL_mixer wants its chunks and music freed before it closes.
    _samples.clear();
    stream.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker::Voice Speaker::Play(const AudioClip& clip, float volume, bool loop) {
    const int channel = _open ? FreeChannel(clip) : -1;
    if (channel < 0) return {};
    // Serials count up from 1. If voice {3, 7} ends and channel 3 goes to serial 8, a late Stop of
    // {3, 7} does nothing.
    const Voice voice{channel, _open->_serials[channel] = ++_open->_lastSerial};
    Volume(voice, volume);
    const int repeats = loop ? -1 : 0;
    if (channel == STREAM_CHANNEL) {
        Stream(clip, repeats);
    } else if (Mix_Chunk* samples = _open->Samples(clip)) {
        Mix_PlayChannel(channel, samples, repeats);
    }
    return voice;
}

void Speaker::Volume(Voice voice, float volume) {
    if (!Holds(voice)) return;
    const int level = RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
    voice.channel == STREAM_CHANNEL ? Mix_VolumeMusic(level) : Mix_Volume(voice.channel, level);
}

void Speaker::Stop(Voice voice) {
    if (Holds(voice)) voice.channel == STREAM_CHANNEL ? Mix_HaltMusic() : Mix_HaltChannel(voice.channel);
}

bool Speaker::Holds(Voice voice) {
    return _open && voice.channel >= 0 && _open->_serials[voice.channel] == voice.serial;
}

Mix_Chunk* Speaker::Samples(const AudioClip& clip) {
    auto known = _samples.find(&clip);
    if (known == _samples.end()) {
        // A failed load stays in the map as null, so it is logged once and not tried again.
        known = _samples.try_emplace(&clip, Mix_LoadWAV(clip.FilePath().c_str()), Mix_FreeChunk).first;
        if (!known->second) Log::Error("{}: {}", clip.Path(), Mix_GetError());
    }
    return known->second.get();
}

}  // namespace brimbo
