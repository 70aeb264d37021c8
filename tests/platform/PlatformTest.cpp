/*
 * Checks the file-backed services against real files, with a scratch folder for each test.
 * Preferences must come back whole after a reopening, settings must refuse a faulty file with a
 * telling message, and a data folder must admit one holder at a time. Messages are matched by a
 * fragment, so the wording around it may change.
 */
#include "platform/Platform.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Preferences, AnyTextSurvivesAReopenAndDamageCostsOnlyItsLine)
{
    const ScratchFolder folder;
    const std::string awkward = "a\tb\r\nc%0A=ほし";
    // The temporary is gone at the end of the statement, so what is read later has come through
    // the file and not from memory.
    Preferences(folder / "p").setString("key\t1", awkward);
    std::ofstream(folder / "p", std::ios::app) << "rubbish\n";
    Preferences(folder / "p").setInt("install", 1);

    const Preferences reopened(folder / "p");
    EXPECT_EQ(reopened.getString("key\t1"), awkward);
    EXPECT_EQ(reopened.getInt("install"), 1);
    // A text that is no number yields the fallback that was passed, here -1.
    EXPECT_EQ(reopened.getInt("key\t1", -1), -1);
}

TEST(Settings, AMistakeNamesItsLine)
{
    const ScratchFolder folder;
    std::ofstream(folder / "good") << "# a comment\n domain = localhost:8080 \n";
    std::ofstream(folder / "bad") << "domain = a\ndomian = b\n";
    EXPECT_EQ(Settings::load(folder / "good").domain, "localhost:8080");
    EXPECT_THAT([&] { Settings::load(folder / "bad"); }, ThrowsMessage<ContentError>(HasSubstr("bad:2: ")));
    EXPECT_THROW(Settings::load(folder / "absent"), FatalError);
}

// Values go into addresses as they stand, and the file is read whole before the first step.
TEST(Settings, RefusesControlCharactersSpacesAndFilesThatNeverEnd)
{
    const ScratchFolder folder;
    // The length 13 carries the zero byte into the string; without it the text would end after
    // "domain = a".
    const std::pair<std::string, const char*> files[] = {
        {"domain = a\x01b\n", "control character"},
        {std::string("domain = a\0b\n", 13), "control character"},
        {"domain = a b\n", "space"},
        {"# " + std::string(70'000, 'x') + "\n", "over"},
    };
    for (const auto& [bytes, reason] : files) {
        // Opened without append, so each case replaces the one before; the stream closes with the
        // statement, before load reads.
        std::ofstream(folder / "settings", std::ios::binary) << bytes;
        EXPECT_THAT([&] { Settings::load(folder / "settings"); }, ThrowsMessage<FatalError>(HasSubstr(reason)));
    }
    // This file has no end, so a loader that waited for one would hang here.
    EXPECT_THAT([] { Settings::load("/dev/zero"); }, ThrowsMessage<FatalError>(HasSubstr("cannot be read")));
}

TEST(DataFolder, RefusesASecondCopyAndAPlaceThatCannotBeMade)
{
    const ScratchFolder folder;
    {
        // The inner scope ends the first holder, so that the creation after it can show that the
        // folder was let go.
        const DataFolder first(folder / "data");
        EXPECT_THAT([&] { DataFolder second(folder / "data"); }, ThrowsMessage<FatalError>(HasSubstr("another copy")));
        EXPECT_TRUE(std::filesystem::is_empty(first.path()));
    }
    EXPECT_NO_THROW(DataFolder(folder / "data"));
    std::ofstream(folder / "file") << "in the way";
    EXPECT_THROW(DataFolder(folder / "file/data"), FatalError);
}
