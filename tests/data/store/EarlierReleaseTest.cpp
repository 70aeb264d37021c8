/*
 * Checks what a store takes over, on its first opening, from the Local Store folder of an earlier
 * release, which lies beside the save's own folder. The source is either an SQLite database or
 * files of AMF objects, and the database wins when both are there. The Import tests write small
 * sources by hand and read the resulting rows with plain SQL, the AmfReader test feeds malformed
 * bytes straight to the reader, and the Update tests start the whole game on prepared folders. The
 * sources themselves must come out unchanged.
 */
#include "StoreFixture.h"
#include "base/Fault.h"
#include "base/Log.h"
#include "base/Text.h"
#include "data/store/AmfReader.h"
#include "data/store/MySqlLiteManager.h"
#include "engine/assets/Assets.h"
#include "shell/SoundManager.h"
#include "support/Robot.h"
#include "support/verbs/Shell.h"

using namespace std::string_literals;

namespace {

// Pairs of hexadecimal digits are bytes, and a word after ' stands for itself.
std::string bytes(std::string_view listing)
{
    std::string result;
    // Each number becomes one char, so 00 puts a real zero byte into the result, where a plain C
    // string would end.
    for (const std::string& word : text::words(listing))
        result += word[0] == '\'' ? word.substr(1) : std::string(1, char(std::stoi(word, nullptr, 16)));
    return result;
}

const std::string Amf0Store = bytes(R"(03
    00 04 'name  02 00 03 'Umi
    00 05 'coins 00 40 59 00 00 00 00 00 00
    00 04 'mute  01 01
    00 04 'none  05
    00 04 'rods  0A 00 00 00 02  02 00 01 'a  02 00 01 'b
    00 05 'again 07 00 01
    00 05 'table 08 00 00 00 02  00 01 'n 01 00  00 03 'sub 03 00 01 'q 02 00 01 'r 00 00 09  00 00 09
    00 00 09)");

const std::string Amf3Store = bytes(R"(0A 0B 01
    09 'name  06 07 'Umi
    09 'same  06 02
    0B 'level 04 81 00
    09 'debt  04 FF FF FF FF
    09 'born  08 01 41 94 99 70 00 00 00 00
    09 'fish  0D 05 00  00 00 00 01  FF FF FF FE
    09 'pets  09 05 01  0A 13 01 07 'age 04 03  0A 05 04 04
    09 'self  0A 00
    01)");

class Import : public StoreFixture {
protected:
    std::filesystem::path leave(const std::string& name, std::string_view content) const
    {
        return root.write("jp.harrowdale.vosk/Local Store/" + name, content);
    }
    std::filesystem::path leaveDatabase(const std::string& sql) const
    {
        // SQLite opens the file without the create flag below, so it has to exist first. An empty
        // file counts as an empty database.
        const auto path = leave("voskDB.db", "");
        SQLite::Database(path.string(), SQLite::OPEN_READWRITE).exec(sql);
        return path;
    }
};

} // namespace

TEST_F(Import, TheOldDatabaseComesFirstAndOnlyOnce)
{
    leave("game_vosk_prim", Amf0Store);
    const auto old = leaveDatabase("CREATE TABLE etc_data_game_vosk (key, value, type);"
                                   "INSERT INTO etc_data_game_vosk VALUES ('coins', 5, 'PI'), ('odd', 'x', 'Q')");
    const auto before = text::readFile(old);
    {
        // The inner block closes the store, so the second opening finds a save and has to use its
        // 6 instead of importing the 5 again.
        MySQL store = open();
        EXPECT_EQ(store.data, (StoreMap{{"coins", 5}}));
        store.data["coins"] = 6;
        store.flush();
    }
    EXPECT_EQ(open().data, (StoreMap{{"coins", 6}}));
    // The row of unknown type is missing from data, yet it is carried over into the save.
    EXPECT_EQ(row("odd"), "Q x");
    EXPECT_EQ(text::readFile(old), before);
}

// The database is chosen because it exists, not because it holds anything: the readable object
// file beside it does not serve as a fallback.
TEST_F(Import, AnOldDatabaseWithoutTheTableGivesNothing)
{
    leave("game_vosk_prim", Amf0Store);
    leaveDatabase("CREATE TABLE other (key)");
    EXPECT_TRUE(open().data.empty());
}

// The name occurs in both listings, so it is coins, found only in Amf0Store, that proves the right
// file was read. The neighbours are a broken file and one whose name merely starts the same.
TEST_F(Import, TakesAnAmf0ObjectPastBadNeighbours)
{
    leave("broken_prim", "\x03\x7F");
    leave("game_vosk_prim.sol", Amf3Store);
    leave("game_vosk_prim", Amf0Store);
    EXPECT_EQ(open().get<std::string>("name"), "Umi");
    EXPECT_EQ(row("coins"), "PD 100");
    EXPECT_EQ(row("mute"), "PB True");
    EXPECT_EQ(row("none"), "P null");
    // A list becomes a dictionary keyed by position. The repeated one below is written out in full
    // under its own key.
    EXPECT_EQ(row("rods"), "A &key1=0&value=a\n&key1=1&value=b\n");
    EXPECT_EQ(row("again"), row("rods"));
    // One nested entry is enough to make the type AA. The plain entry n then has just a key1,
    // while the inner pair ends in a tab.
    EXPECT_EQ(row("table"), "AA &key1=n&value=False\n&key1=sub&key2=q&value=r\t\n");
}

TEST_F(Import, TakesAnAmf3Object)
{
    leave("game_vosk_prim", Amf3Store);
    open();
    EXPECT_EQ(row("same"), "PS Umi");
    EXPECT_EQ(row("level"), "PI 128");
    EXPECT_EQ(row("debt"), "PI -1");
    EXPECT_EQ(row("born"), "PS 1970/01/02 00:00:00");
    EXPECT_EQ(row("fish"), "P null"); // a vector, not an array
    // The outer key is the position in the list and the inner one the field's name, so two pets
    // give two lines.
    EXPECT_EQ(row("pets"), "AA &key1=0&key2=age&value=3\t\n&key1=1&key2=age&value=4\t\n");
    EXPECT_EQ(row("self"), "P null");
}

TEST_F(Import, ABadFileIsSkippedAndLeftAsItIs)
{
    // The first 30 bytes still hold the whole name entry, yet nothing of it may reach data: an
    // object is taken complete or not at all.
    const std::string cut = Amf3Store.substr(0, 30);
    const auto old = leave("game_vosk_prim", cut);
    EXPECT_TRUE(open().data.empty());
    EXPECT_EQ(text::readFile(old), cut);
}

TEST(AmfReader, RefusesHostileBytes)
{
    // Neither deep nor doubling is ever closed, so the limits have to trip while reading. A reader
    // that ran on to the end would complain about that instead.
    std::string deep, doubling = bytes("03 00 01 'a 0A 00 00 00 00");
    for (int i = 0; i < 10'000; ++i)
        deep += bytes("03 00 01 'a");
    // Each new list refers twice to the one before it, so 39 short steps would unfold into 2^39
    // copies of the first list. The index is appended as a raw byte, which works because it stays
    // below 40.
    for (char i = 1; i < 40; ++i)
        doubling += bytes("00 01 'a 0A 00 00 00 02 07 00") + i + bytes("07 00") + i;

    const std::pair<std::string, const char*> cases[] = {
        {bytes("03 00 01 'a 0C FF FF FF FF"), "ends early"},
        {bytes("03 00 01 'a 07 00 05"), "reference 5"},
        {bytes("0A 0B 01 03 'a 06 08"), "reference 4"},
        {bytes("0A 0D"), "reference 3"},
        {deep, "too deeply"},
        {doubling, "too much"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { AmfReader::readObject(bad.first); },
                    testing::ThrowsMessage<Fault>(testing::HasSubstr(bad.second)));
    // Each proper prefix must fail, from the empty one on, whichever value the cut falls into.
    for (const std::string& whole : {Amf0Store, Amf3Store}) {
        for (size_t length = 0; length < whole.size(); ++length)
            EXPECT_THROW(AmfReader::readObject(whole.substr(0, length)), Fault) << length;
    }
    // A value that is no object gives an empty result, not a Fault.
    EXPECT_FALSE(AmfReader::readObject(bytes("02 00 01 'a")));
}

namespace {

namespace fs = std::filesystem;

// A player updates the game: its first start finds the folder that the earlier release left, made by
// fixtures/earlier/make, beside its data folder.
class Update : public StoreFixture {
protected:
    Update()
    {
        // The game picks the name of its save itself, so file is pointed there, and row and ask
        // then read what the game wrote.
        file = root / "files" / MySqlLiteManager::FileName;
        fs::create_directories(file.parent_path());
        fs::create_directories(earlier);
        fs::copy(Assets::programFolder() / "fixtures/earlier/Local Store", earlier, fs::copy_options::recursive);
    }

    void leaveDatabase() const
    {
        const auto sql = text::readFile(Assets::programFolder() / "fixtures/earlier/database.sql");
        SQLite::Database(earlier / "voskDB.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(sql.value());
    }

    // Every file of the folder, to show that the import leaves it as it was.
    std::map<fs::path, std::string> folder() const
    {
        std::map<fs::path, std::string> files;
        for (const fs::directory_entry& file : fs::directory_iterator(earlier))
            files[file.path().filename()] = text::readFile(file.path()).value();
        return files;
    }

    void play()
    {
        Robot robot({.dataFolder = file.parent_path()});
        robot.launch();
        reachTitle(robot);
        // The flags are copied while the game is still up, since robot is destroyed on return.
        musicMuted = SoundManager::Instance().volumeBGM.mute;
        effectsMuted = SoundManager::Instance().volumeSE.mute;
    }

    // Member initializers run before the body of the constructor, which already needs this path.
    fs::path earlier = root / "jp.harrowdale.vosk/Local Store";
    // Both start as the opposite of what the tests expect, so the checks hold only if play has set
    // them.
    bool musicMuted = false, effectsMuted = true;
};

TEST_F(Update, TakesOverTheSharedObjectsOfTheGamesStore)
{
    const auto before = folder();
    play();
    EXPECT_TRUE(musicMuted);
    EXPECT_FALSE(effectsMuted);
    EXPECT_EQ(row("System.EventUserKubun"), "PI 1");
    EXPECT_EQ(row("playerName"), "PS うみ");
    EXPECT_EQ(row("fishing"), "PI 128");
    EXPECT_EQ(row("bestSizes"), "A &key1=0&value=12\n&key1=1&value=30.5\n");
    EXPECT_EQ(row("tanks"), "A &key1=one&value=Theme\n");
    // The prefix fits the 20th to the 29th, so neither the exact day nor the time is fixed.
    EXPECT_THAT(row("lastPlayed"), testing::StartsWith("PS 2023/03/2"));
    EXPECT_EQ(row("gone"), "P null");
    // A count is asked for because execAndGet throws when a query yields no row.
    EXPECT_EQ(ask("SELECT count(*) FROM etc_data_game_vosk WHERE key = 'volume'"), "0");
    EXPECT_EQ(folder(), before);
}

TEST_F(Update, TakesTheDatabaseOverTheSharedObjects)
{
    leaveDatabase();
    const auto before = folder();
    play();
    EXPECT_TRUE(musicMuted);
    EXPECT_FALSE(effectsMuted);
    EXPECT_EQ(row("playerName"), "PS うみ");
    // The database holds a real list here, where the shared objects gave a dictionary of type A.
    EXPECT_EQ(row("bestSizes"), "VN 12\n30.5\n");
    EXPECT_EQ(row("odd"), "Q x"); // unread, and kept
    // The shared objects do have this key, so its absence shows that the two sources are not
    // merged.
    EXPECT_EQ(ask("SELECT count(*) FROM etc_data_game_vosk WHERE key = 'fishing'"), "0");
    EXPECT_EQ(folder(), before);
}

// In debug mode the store traces each step of the import; the game runs without it.
TEST_F(Update, TracesItsStepsInDebugMode)
{
    Strings lines;
    // setLogSink hands back the sink it replaces. That one has to be put back before lines goes
    // out of scope, as the lambda holds a reference to it.
    const LogSink before = setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    MySQL(file, Table, true);
    setLogSink(before);
    // Probes that found nothing are dropped along with other chatter. What remains is the
    // successful probe, the conversions and the move into data, and their order is checked too.
    std::erase_if(lines, [](const std::string& line) {
        return !line.ends_with("True") && !text::contains(line, "DB") && !text::contains(line, "コンバート完了")
            && !text::contains(line, "dataに移す");
    });
    EXPECT_THAT(lines,
                testing::ElementsAre(testing::MatchesRegex("ある？.*/Local Store/game_vosk_prim :::True"),
                                     "過去DBがMyFileObject", "コンバート完了", "コンバート完了",
                                     "sharedObject[etc_data_game_vosk]のデータをdataに移す"));
}

} // namespace
