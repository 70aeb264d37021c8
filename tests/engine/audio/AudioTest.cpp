/*
 * Checks sound at several levels: sources that advance with the engine's steps and need no device,
 * bundles that finish loading a step after they are asked for, and samples that reach an output
 * through SDL. The reverb is tested by itself on a plain buffer.
 */
#include "engine/audio/Audio.h"
#include "base/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Reverb.h"
#include "engine/audio/SoundBundle.h"
#include "support/EngineTest.h"
#include "support/ScratchFolder.h"

#include <thread>

namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, PlaybackFollowsTheStepsWithoutADevice)
{
    AudioSource effect;
    AudioSource music;
    music.setLoop(true);
    for (AudioSource* source : {&effect, &music}) {
        source->setClip(std::make_shared<AudioClip>(AudioClip{.name = "beep", .seconds = 1}));
        source->play();
    }
    run(0.5f);
    effect.pause();
    EXPECT_FALSE(effect.isPlaying());
    run(2);
    effect.unpause();
    // Half of the one-second clip is left, which is 30 steps. The two seconds spent paused do not
    // count.
    step(29);
    EXPECT_TRUE(effect.isPlaying());
    step();
    // Unpausing a source that has run out must not start it again.
    effect.unpause();
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioTest, BundlesLoadAStepLater)
{
    const SoundBundle title("seresources_titlescene");
    const SoundBundle unknown("seresources_nowhere");
    EXPECT_FALSE(title.isDone());
    step();
    // An unknown name also ends as done, and only isLoaded tells it from a success.
    ASSERT_TRUE(title.isDone() && unknown.isDone());
    EXPECT_THAT(title.clips(), testing::Contains(testing::Pointee(testing::Field(&AudioClip::name, "start"))));
    EXPECT_FALSE(unknown.isLoaded());
}

TEST_F(AudioTest, ADeviceReceivesTheClipsSamples)
{
    const ScratchFolder scratch;
    const std::filesystem::path recording = scratch.path() / "card.raw";
    // SDL's disk driver writes the output to a file instead of a sound card. The choice is made
    // when the device opens, so the variable can be unset right after.
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    Audio::get().openDevice();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(Audio::get().device());

    const AudioClipRef clip = SoundBundle("bgmresources_bgm_event01").clips().at(0);
    EXPECT_NEAR(clip->samples.size() / 2.0 / AudioClip::sampleRate, clip->seconds, 0.001);
    AudioSource source;
    source.setClip(clip);
    source.play();

    // 20,000 bytes are 10,000 samples, or 5,000 stereo frames.
    const std::string_view opening(reinterpret_cast<const char*>(clip->samples.data()), 20000);
    const auto heard = [&] { return text::contains(text::readFile(recording).value_or(""), opening); };
    // The device takes its samples outside the engine's steps, so the test polls in real time, for
    // at most 500 * 20 ms, or 10 seconds.
    for (int tries = 0; tries < 500 && !heard(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(heard());
}

TEST(ReverbTest, EchoesOnlyWhenWetAndDiesAway)
{
    constexpr size_t Second = 2 * AudioClip::sampleRate;
    const auto loudestAfterClick = [](bool wet, size_t from) {
        std::vector<int16_t> samples(5 * Second);
        // The click of 40 samples starts one second in. An offset of 40 therefore looks just past
        // it, and 3 * Second at what is left three seconds later.
        std::fill_n(samples.begin() + Second, 40, 20000);
        Reverb().process(samples, wet);
        return *std::max_element(samples.begin() + Second + from, samples.end());
    };
    EXPECT_EQ(loudestAfterClick(false, 0), 20000);
    EXPECT_EQ(loudestAfterClick(false, 40), 0);
    EXPECT_GT(loudestAfterClick(true, Second / 4), 200);
    EXPECT_LT(loudestAfterClick(true, 3 * Second), 2);
}

} // namespace
