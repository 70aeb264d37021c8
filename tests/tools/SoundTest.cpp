/*
 * Checks the sound baker from single waves up to whole bakes. The wave tests measure generated
 * sines whose values are known beforehand, and the score and effect tests render short sources and
 * compare length, pitch and loudness with what was written. The last two run bakeSounds on a
 * scratch folder to see which files are rewritten and where errors are reported.
 */
#include "BakeTest.h"
#include "bake/sound/EffectRecipe.h"
#include "bake/sound/Score.h"
#include "bake/sound/Sounds.h"

using namespace testing;

namespace {

using SoundTest = BakeTest;

const std::string Heading = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

Wave sine(double frequency, double seconds)
{
    Wave wave;
    for (size_t i = 0; i < framesIn(seconds); ++i)
        wave.frames.emplace_back(std::sin(2 * M_PI * frequency * i / SampleRate));
    return wave;
}

TEST(WaveTest, MeasuresKnownSignals)
{
    Wave tone = sine(1000, 2);
    tone.amplify(fromDecibels(-23));
    EXPECT_NEAR(tone.loudness(), -23, 0.1);
    // A hundred whole cycles join up smoothly when looped. The extra 0.0025 seconds adds a quarter
    // cycle, so the wave ends at its crest and jumps back to zero.
    EXPECT_LT(sine(100, 1).seam(), 1.01f);
    EXPECT_GT(sine(100, 1.0025).seam(), 10);

    Wave loud = sine(100, 1);
    loud.limit(0.5f, true);
    EXPECT_NEAR(loud.peak(), 0.5f, 1e-4);
}

TEST_F(SoundTest, AScoreLoopsAtItsWrittenLengthWithItsTailAtTheStart)
{
    write("tune.abc", Heading + "V:lead\n%%MIDI program 48\nz2 CE | G2 c2 |\nV:bass\nz2 C,2 | G,2 z2 |\n");
    Wave loop = renderScore(folders.content / "tune.abc");
    // Two bars make four seconds. The ringing after the last note must not lengthen the loop; it
    // is mixed into the start.
    EXPECT_EQ(loop.frames.size(), framesIn(4));
    EXPECT_NEAR(loop.loudness(), MusicLoudness, 0.5);
    EXPECT_LT(loop.seam(), 1.5f);

    write("tune.ogg", loop.toOgg());
    EXPECT_EQ(Wave::fromOggFile(folders.content / "tune.ogg").frames.size(), loop.frames.size());
    // Both voices open with a one second rest, so sound in the first tenth can only be that tail.
    loop.frames.resize(framesIn(0.1)); // a rest, as written
    EXPECT_GT(loop.peak(), 0.02f);
}

TEST_F(SoundTest, AnEffectHasItsPitchTimeAndLevel)
{
    write("a.sfx", "effect beep level=-3\n  sine pitch=A4 time=0.5 release=0 at=0.25\n");
    const Wave beep = EffectRecipe::readAll(folders.content / "a.sfx").at(0).render();
    int cycles = 0;
    // Each cycle rises through zero once, so 440 Hz for half a second gives 220.
    for (size_t i = 1; i < beep.frames.size(); ++i)
        cycles += beep.frames[i - 1].x <= 0 && beep.frames[i].x > 0;
    EXPECT_NEAR(cycles, 220, 1);
    // The quarter second of delay counts towards the length.
    EXPECT_NEAR(beep.seconds(), 0.75, 0.01);
    EXPECT_NEAR(beep.burstLoudness(), EffectLoudness - 3, 0.1);
}

TEST_F(SoundTest, RebakesOnlyTheEditedEffect)
{
    write("sound/bundles.tsv", "se_*\teffects/*\n");
    write("sound/effects/a.sfx", "effect edited\n sine pitch=300\neffect kept\n noise\n");
    bakeSounds(folders);
    const auto before = stamps(folders.out, ".ogg");

    // The comment line moves both effects down, yet only the changed pitch may cause a new file.
    write("sound/effects/a.sfx", "# moved down\neffect edited\n sine pitch=400\neffect kept\n noise\n");
    bakeSounds(folders);
    // The edited effect's old file is replaced under a new name, while the other keeps its name
    // and write time.
    EXPECT_THAT(stamps(folders.out, ".ogg"), ElementsAre(Key(Ne(before.begin()->first)), *before.rbegin()));
    EXPECT_THAT(files::read(folders.out / "sounds.tsv"), HasSubstr("se_kept\tkept\tsound/"));
}

TEST_F(SoundTest, MistakesNameTheirFileAndLine)
{
    const std::array<std::string, 3> cases[] = {
        {"effects/a.sfx", "sine pitch=1", R"(1: expected "effect NAME")"},
        {"effects/a.sfx", "effect a\n\n wobble", R"(3: unknown layer "wobble")"},
        {"effects/a.sfx", "effect a\n noise tiem=1", R"(2: unknown setting "tiem")"},
        {"effects/a.sfx", "effect a\n noise time=-1", R"(2: "time" must be from)"},
        {"effects/a.sfx", "effect a\n noise\neffect a\n noise", R"(3: duplicate sound "a")"},
        {"music/a.abc", Heading + "V:lead\nC4 | C4 |\nC3 | C4 |\n", "8: Track 1 Bar 2"},
        {"music/a.abc", Heading + "V:lead\nC4 | C4 |\nV:bass\nC4 |\n", "10: Track 2 is 4"},
        {"music/a.abc", Heading + "V:kazoo\nC4 |\n", R"(6: unknown voice "kazoo")"},
        {"bundles.tsv", "\nse\teffects/lost", R"(2: no sound matches "effects/lost")"},
    };
    for (const auto& [file, source, message] : cases) {
        // Sources left by an earlier case would raise their own error first.
        fs::remove_all(folders.content);
        write("sound/" + file, source);
        EXPECT_THAT(errorOf(bakeSounds), StartsWith("content/sound/" + file + ":" + message));
    }
}

} // namespace
