/*
 * Checks the store as a map in memory, data, whose changes flush writes to the table as a whole or
 * not at all. The tests close and reopen the store to see what reached the file. In between they
 * use raw SQL to look at rows, plant odd ones or make a write fail. The last test kills a writing
 * process again and again to show that a save is not left half done.
 */
#include "StoreFixture.h"
#include "base/Fault.h"
#include "base/Random.h"
#include "base/Text.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::string_literals;
using Store = StoreFixture;

TEST_F(Store, EveryKindComesBackAfterReopening)
{
    const std::pair<StoreValue, const char*> cases[] = {
        {"it's つり"s, "PS it's つり"},
        {"null"s, "PS null"},
        {""s, "PS "},
        {-7, "PI -7"},
        {uint32_t(4'000'000'000), "PUI 4000000000"},
        {int64_t(1), "PL 1"},
        {0.00001f, "PF 1E-05"},
        {0.1, "PD 0.1"},
        {true, "PB True"},
        {StoreList{ElementKind::Int, {1, 2, 3}}, "VI 1\n2\n3\n"},
        {StoreList{ElementKind::Float}, "VN "},
        {StoreList{ElementKind::Text, {"a"s, {}, ""s}}, "VS a\nnull\n\n"},
        {StoreListOfLists{ElementKind::Int, {StoreScalars{1, 2}, StoreScalars{}, StoreScalars{3}}},
         "VVI 1\t2\t\n\n3\t\n"},
        {StoreDictionary{}, "A "},
        {StoreDictionary{{"a", StoreScalar("x"s)}, {"p", InnerDictionary{{"q", "1"s}}}},
         "AA &key1=a&value=x\n&key1=p&key2=q&value=1\t\n"},
    };
    StoreMap written;
    // The key is the size before the insertion, so case i lands under the text of i, which the
    // last loop relies on.
    for (const auto& [value, form] : cases)
        written[std::to_string(written.size())] = value;
    {
        MySQL store = open();
        store.data = written;
        // An empty value is written as a null row but does not come back: after reopening, data
        // equals written, which lacks this key.
        store.data["nothing"] = {};
        ASSERT_TRUE(store.flush());
        // Closing the store does not flush, so this key has to be gone after reopening.
        store.data["never flushed"] = 1;
    }
    EXPECT_EQ(open().data, written);
    EXPECT_EQ(row("nothing"), "P null");
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(row(std::to_string(i)), cases[i].second);
}

TEST_F(Store, AFlushWritesOnlyWhatChanged)
{
    MySQL store = open();
    store.data = {{"same", 1}, {"widened", 1}, {"zero", 0.0f}, {"list", StoreList{ElementKind::Int, {1}}}, {"gone", 1}};
    store.flush();
    execute("CREATE TABLE written (key);"
            "CREATE TRIGGER spy AFTER UPDATE ON etc_data_game_vosk BEGIN INSERT INTO written VALUES (new.key); END");

    store.data["same"] = 1;
    // The number is the same, but the type of the row goes from PI to PL, and that counts as a
    // change.
    store.data["widened"] = int64_t(1);
    // 0.0 and -0.0 compare equal, so a plain == on the values would miss this change.
    store.data["zero"] = -0.0f;
    // The list is changed in place, so the store has to compare contents and cannot rely on seeing
    // an assignment.
    std::get<StoreList>(store.data["list"]).elements[0] = 2;
    store.data.erase("gone");
    store.flush();
    store.flush();
    // The trigger sees updates alone, so the deleted key is not listed. The second flush had
    // nothing left to write, or keys would appear twice.
    EXPECT_EQ(ask("SELECT group_concat(key) FROM written"), "list,widened,zero");
    EXPECT_EQ(open().data, store.data);
}

TEST_F(Store, AnUndecodableRowIsSkippedAndKeptUntilItsKeyIsSet)
{
    // This first opening creates the table that the INSERT needs.
    open();
    execute("INSERT INTO etc_data_game_vosk VALUES ('odd', 'x', 'Q'), ('list', NULL, 'VI'), ('coins', '5', 'PI')");
    MySQL store = open();
    EXPECT_EQ(store.data, (StoreMap{{"coins", 5}}));
    store.data["list"] = 1;
    ASSERT_TRUE(store.flush());
    // This key was not in data during the flush, but a row that the store could not read is not
    // mistaken for a deleted one.
    EXPECT_EQ(row("odd"), "Q x");
    EXPECT_EQ(row("list"), "PI 1");
}

TEST_F(Store, AFailedFlushWritesNothingAndIsTriedAgain)
{
    MySQL store = open();
    store.data = {{"a", 1}, {"z", 1}};
    store.flush();
    // RAISE(FAIL) stops the statement but keeps earlier changes of the same transaction. The new
    // value of a is therefore undone only if the store rolls back itself.
    execute("CREATE TRIGGER full BEFORE UPDATE ON etc_data_game_vosk WHEN new.key = 'z' "
            "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    store.data = {{"a", 2}, {"z", 2}};
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(row("a"), "PI 1");

    execute("DROP TRIGGER full");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(open().data, store.data);
}

TEST_F(Store, AnUnreadableFileOrTableIsNamedAndLeftAlone)
{
    const auto expectRefusal = [this] {
        const auto before = text::readFile(file);
        EXPECT_THAT([this] { open(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(file.string())));
        EXPECT_EQ(text::readFile(file), before);
    };
    execute("CREATE TABLE etc_data_game_vosk (other)");
    expectRefusal();
    root.write(file, std::string(5000, 'x'));
    expectRefusal();
}

TEST_F(Store, BeingKilledWhileFlushingLeavesOneWholeSave)
{
    constexpr int Keys = 300, Kills = 40;
    const auto saveNext = [](MySQL& store) {
        const int generation = store.get<int>("generation").value_or(0) + 1;
        store.data["generation"] = generation;
        // Each save rewrites 300 values of just over 500 characters, about 150 KB, which gives the
        // kill a chance to land inside a write.
        for (int i = 0; i < Keys; ++i)
            store.data["list" + std::to_string(i)] = std::string(500, 'x') + std::to_string(generation);
        store.flush();
    };
    Random::seed(1);
    for (int kills = 0; kills < Kills; ++kills) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child opens its own store after the fork, because an SQLite connection must not
            // be carried across one.
            MySQL store = open();
            saveNext(store);
            close(ready[1]);
            for (;;)
                saveNext(store);
        }
        // read returns 0 only once all write ends are closed, so the parent has to close its copy
        // or it would wait forever. The child closes its own after one complete save.
        close(ready[1]);
        char none = 0;
        EXPECT_EQ(read(ready[0], &none, 1), 0);
        close(ready[0]);
        usleep(unsigned(Random::range(0, 30'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const MySQL store = open();
        const int generation = store.get<int>("generation").value_or(0);
        // Each child finishes at least one save before it is killed, so with kills at 0 the
        // generation is at least 1, and it grows by one or more each round.
        ASSERT_GT(generation, kills);
        for (int i = 0; i < Keys; ++i)
            ASSERT_EQ(store.get<std::string>("list" + std::to_string(i)),
                      std::string(500, 'x') + std::to_string(generation));
    }
}
