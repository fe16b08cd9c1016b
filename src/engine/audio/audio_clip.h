#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brimbo {

class DataNode;

/// A sound, as the baker writes them: a 16-bit stereo WAV file. Its samples are read when it is first heard.
class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 44'100;
    static constexpr int CHANNELS = 2;
    static constexpr int WAV_HEADER_BYTES = 44;

    /// One clip for each path, for the life of the process; null when there is no such sound.
    static const AudioClip* Load(std::string_view path);

    const std::string& Path() const { return _path; }
    const std::filesystem::path& FilePath() const { return _file; }
    float Seconds() const { return _seconds; }

private:
    AudioClip(std::string path, std::filesystem::path file);

    std::string _path;
    std::filesystem::path _file;
    float _seconds;
};

/// A resource path, or "" for none.
void Read(DataNode node, const AudioClip*& clip);

}  // namespace brimbo
