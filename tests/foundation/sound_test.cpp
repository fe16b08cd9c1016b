/*
 * Listens to the clips that start in a sandbox and compares them with what the options, the skin
 * and the frame allow. Heard hands over the list and empties it, so each check covers only what
 * began since the last one. The mixer test reads volumes instead.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "foundation/option_manager.h"
#include "foundation/sound/audio_mixer.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/skin_data.h"
#include "scenario/frames.h"
#include "scenario/sandbox.h"

namespace brimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public testing::Test {
protected:
    /// What began to play since the last call.
    std::vector<std::string> Heard() { return std::exchange(started, {}); }

    std::vector<std::string> started;
    // Connected before the game is built, so sounds of its start are heard too; a first call of
    // Heard drops them.
    Subscription ear =
        AudioSource::Started().Connect([this](const AudioClip& clip) { started.push_back(clip.Path()); });
    StartedSandbox game;
};

TEST_F(Sound, MusicFollowsTheOptionAndIsNeverRestarted) {
    SoundManager::Initialize();
    SoundManager::PlayBGM("Sound/bgm", true);
    OptionManager::EnableBGM(true);
    EXPECT_THAT(Heard(), ElementsAre("Sound/bgm"));

    OptionManager::EnableBGM(false);
    // Silent for now, but remembered: this clip starts when the option comes back, and not the one
    // before.
    SoundManager::PlayBGM("Sound/get_weapon", true);
    EXPECT_THAT(Heard(), IsEmpty());
    OptionManager::EnableBGM(true);
    EXPECT_THAT(Heard(), ElementsAre("Sound/get_weapon"));

    SoundManager::PlayBGM("Sound/missing", true);
    SoundManager::RestartBGM();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Sound, AnEffectPlaysOnceAFrameAndOnlyWithItsOptionOn) {
    Heard();
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < 10; ++i) SoundManager::ButtonClickSound();
        RunFrames(1);
    }
    EXPECT_EQ(Heard().size(), 2u);

    int vibrations = 0;
    const Subscription hand = Input::Vibrated().Connect([&](float, float) { ++vibrations; });
    SoundManager::VibrateOn(0);
    OptionManager::EnableEffect(false);
    OptionManager::EnableVibration(false);
    // A frame has run since the last click, so it is the option that keeps this one silent.
    SoundManager::ButtonClickSound();
    SoundManager::VibrateOn(0);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(vibrations, 1);
}

TEST_F(Sound, CriesSuitTheSkinAndLeaveTheMatchsGeneratorAlone) {
    Heard();
    Random::Seed(5);
    const Skin_Data maid{"maid", GENDER::FEMALE};
    // Within one frame each clip starts once, so fifty cries leave the three female ones, and the
    // null skin adds none.
    for (int i = 0; i < 50; ++i) SoundManager::HitSound(&maid, {});
    SoundManager::HitSound(nullptr, {});
    EXPECT_THAT(Heard(), testing::UnorderedElementsAre("Sound/hit_Female1", "Sound/hit_Female2", "Sound/hit_Female3"));
    EXPECT_EQ(Random::Value(), RandomStream(5).Value());
}

TEST_F(Sound, TheMixerCrossFadesInTenSeconds) {
    SceneObject& object = SceneObject::Create("Mixer");
    AudioMixer& mixer = object.Add<AudioMixer>();
    const std::vector<AudioSource*> sources = object.GetAllInChildren<AudioSource>();
    for (AudioSource* source : sources) source->Loop(true);

    mixer.Play(AudioClip::Load("Sound/bgm"));
    RunSeconds(11);
    mixer.Play(AudioClip::Load("Sound/get_weapon"));
    RunSeconds(3);
    // The clip is already fading in, and playing it again must not begin the fade anew: at 3 of 10
    // seconds the volumes are 0.7 and 0.3, and 7.1 seconds later the fade is over.
    mixer.Play(AudioClip::Load("Sound/get_weapon"));
    EXPECT_NEAR(sources[0]->Volume(), 0.7, 0.01);
    EXPECT_NEAR(sources[1]->Volume(), 0.3, 0.01);
    RunSeconds(7.1f);
    EXPECT_FALSE(sources[0]->IsPlaying());
    EXPECT_EQ(sources[1]->Volume(), 1);
}

}  // namespace
}  // namespace brimbo
