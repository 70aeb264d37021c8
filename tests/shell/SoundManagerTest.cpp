/*
 * Drives the SoundManager on a bare engine, with the bundles loaded by hand, so that a test
 * decides whether a request comes before or after its data. Requests go in by name, steps let them
 * take effect, and the result is read from Audio by clip name or from bgmSource.
 */
#include "shell/SoundManager.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/audio/Audio.h"
#include "support/EngineTest.h"

namespace {

struct Sounds : EngineTest {
    SoundManager& sound = SoundManager::Instance();

    void loadAll()
    {
        sound.loadSE("seresources_gamescene");
        sound.loadBGM("bgmresources_bgm_area01");
        sound.loadBGM("bgmresources_bgm_area02");
        step(3);
    }
    static bool plays(const char* clip) { return Audio::get().isPlaying(clip); }
};

TEST_F(Sounds, RequestsWaitForTheirBundleAndStartOneAStepInOrder)
{
    playSound("rain");
    sound.playBGM("bgm_area01");
    step(5);
    EXPECT_FALSE(plays("rain"));
    loadAll();
    EXPECT_TRUE(plays("rain") && plays("bgm_area01"));

    // The second "zaban" takes no step of its own: the first step starts "zaban" and the next one
    // already reaches "thunder01".
    for (const char* name : {"zaban", "zaban", "thunder01"})
        playSound(name);
    step();
    EXPECT_TRUE(plays("zaban") && !plays("thunder01"));
    step();
    EXPECT_TRUE(plays("thunder01"));
}

TEST_F(Sounds, AFadeOutEndsItsOwnTrackButNotTheNext)
{
    loadAll();
    sound.playBGM("bgm_area01");
    sound.stopFadeBGM(1);
    run(0.5f);
    EXPECT_NEAR(sound.bgmSource.volume(), 0.5f, 0.02f);
    // Asking again for the fading track is refused and does not rescue it: 0.5 s and 0.6 s
    // together outlast the 1 s fade.
    EXPECT_FALSE(sound.playBGM("bgm_area01"));
    run(0.6f);
    EXPECT_FALSE(plays("bgm_area01"));

    sound.playBGM("bgm_area01");
    sound.stopFadeBGM(1);
    run(0.5f);
    EXPECT_TRUE(sound.playBGM("bgm_area02"));
    run(2);
    EXPECT_TRUE(plays("bgm_area02"));
    EXPECT_EQ(sound.bgmSource.volume(), 1);
}

TEST_F(Sounds, APauseKeepsTheMusicsPlaceAndDropsEffects)
{
    loadAll();
    sound.playBGM("bgm_area01");
    playSound("rain");
    run(1);
    // Two pauses are undone by a single fukki; they do not nest.
    sound.chudan();
    sound.chudan();
    run(3);
    sound.fukki();
    step(2);
    EXPECT_TRUE(plays("bgm_area01"));
    EXPECT_NEAR(sound.bgmSource.time(), 1, 0.1f);
    EXPECT_FALSE(plays("rain"));
}

TEST_F(Sounds, ARequestForANameThatNeverLoadsGivesUpAndSaysSoOnce)
{
    Strings warnings;
    const LogSink before = setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
    });
    loadAll();
    for (int i = 0; i < 3; ++i)
        playSound("nowhere");
    sound.playBGM("bgm_nowhere");
    // One second short of the limit nothing is logged; the next run ends one second past it.
    run(SoundManager::REQUEST_WAIT_SECONDS - 1);
    EXPECT_THAT(warnings, testing::IsEmpty());
    run(2);
    setLogSink(before);
    EXPECT_THAT(warnings,
                testing::ElementsAre("SE DATA:nowhereが読み込まれないので再生しません",
                                     "BGM DATA:bgm_nowhereが読み込まれないので再生しません"));
}

} // namespace
