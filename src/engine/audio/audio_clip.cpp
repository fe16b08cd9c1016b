/*
 * Finds a sound's WAV file by resource path, works out its length from the file size, and keeps
 * the clip in a map, so later loads of that path return the same pointer.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "base/assets.h"

namespace brimbo {

AudioClip::AudioClip(std::string path, std::filesystem::path file) : _path(std::move(path)), _file(std::move(file)) {
    constexpr float BYTES_PER_SECOND = SAMPLE_RATE * CHANNELS * sizeof(int16_t);
    // One second takes 44100 * 2 * 2 = 176400 bytes, so a file of 352844 bytes lasts 2 s.
    _seconds = (static_cast<float>(std::filesystem::file_size(_file)) - WAV_HEADER_BYTES) / BYTES_PER_SECOND;
}

const AudioClip* AudioClip::Load(std::string_view path) {
    static std::map<std::string, AudioClip, std::less<>> clips;
    if (const auto known = clips.find(path); known != clips.end()) return &known->second;
    const auto file = Assets::Find(path, ".wav");
    return file ? &clips.emplace(path, AudioClip(std::string(path), *file)).first->second : nullptr;
}

void Read(DataNode node, const AudioClip*& clip) {
    clip = AudioClip::Load(node.Text());
    if (!clip && !node.Text().empty()) node.Fail("no such sound");
}

}  // namespace brimbo
