/*
 * Loads the WAV assets under Sound and judges their raw 16-bit samples for loudness, headroom,
 * matching ends and uniqueness, then plays one clip through an AudioSource and checks how long it
 * lasts.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "base/assets.h"
#include "base/file.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "scenario/frames.h"

namespace brimbo {
namespace {

std::vector<int16_t> SamplesOf(const AudioClip& clip) {
    const std::string data = File::Read(clip.FilePath()).value().substr(AudioClip::WAV_HEADER_BYTES);
    std::vector<int16_t> samples(data.size() / sizeof(int16_t));
    std::memcpy(samples.data(), data.data(), data.size());
    return samples;
}

TEST(Sounds, EachIsItsOwnAndNeitherClipsNorClicksAtItsEnds) {
    std::set<std::vector<int16_t>> heard;
    for (const std::string& path : Assets::List("Sound", ".wav")) {
        SCOPED_TRACE(path);
        const std::vector<int16_t> samples = SamplesOf(*AudioClip::Load(path));
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(highest - lowest, INT16_MAX / 10);
        // The negation is done in int, so a sample of -32768 becomes 32768 and fails the check
        // instead of wrapping round. The ceiling is 24575.
        EXPECT_LT(std::max<int>(highest, -lowest), INT16_MAX * 3 / 4);
        // Counting back by CHANNELS lands on the first channel of the last frame, so the start and
        // the end of the same channel are compared.
        EXPECT_LT(std::abs(samples.front() - samples.end()[-AudioClip::CHANNELS]), INT16_MAX / 50);
        EXPECT_TRUE(heard.insert(samples).second);
    }
    // An empty asset list would otherwise pass, since the loop would check nothing.
    EXPECT_FALSE(heard.empty());
}

TEST(Sounds, WithoutADeviceASourceStillPlaysForItsClipsLength) {
    AudioSource& source = SceneObject::Create("source").Add<AudioSource>();
    source.Clip(AudioClip::Load("Sound/goal_crowd"));
    source.Play();
    RunSeconds(source.Clip()->Seconds() - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace brimbo
