#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace brimbo {

class AudioClip;

/// The audio device. While none exists, or the machine has none, the game runs silently and otherwise the same.
class Speaker {
public:
    /// One playing of a clip. It may have ended, and its channel gone to another.
    struct Voice {
        int channel = -1;
        uint64_t serial = 0;
    };

    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;

    static Voice Play(const AudioClip& clip, float volume, bool loop);
    static void Volume(Voice voice, float volume);
    static void Stop(Voice voice);

private:
    static bool Holds(Voice voice);
    Mix_Chunk* Samples(const AudioClip& clip);

    static inline Speaker* _open = nullptr;
    std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> _samples;
    std::vector<uint64_t> _serials;
    uint64_t _lastSerial = 0;
};

}  // namespace brimbo
