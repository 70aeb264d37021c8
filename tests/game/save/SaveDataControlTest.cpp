// A save that skips what has not changed must still leave the store as a save that encodes everything would.
#include "game/save/SaveDataControl.h"

#include "base/Log.h"
#include "data/store/MySQL.h"
#include "game/Hubs.h"
#include "game/events/EventObject.h"
#include "game/stage/CharaControl.h"
#include "game/stage/GameMain.h"
#include "shell/MainEngine.h"
#include "support/BegunGame.h"

#include <gmock/gmock.h>

namespace {

StoreMap& stored()
{
    return MainEngine::Instance().so->data;
}

// The live copy of every section of the player model, encoded afresh over what the store holds now.
StoreMap encodedAfresh()
{
    StoreMap data = stored();
    const PlayerData& model = playerData();
    SaveCopy copy(data, "");
    writeModel(copy, model, saveData().m_LastPositionLimit);
    return data;
}

// Exactly: 0 and -0 are stored differently.
bool same(const StoreMap& a, const StoreMap& b)
{
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
        return x.first == y.first && codec::ValueEquals(x.second, y.second);
    });
}

EventObject& firstCharacter()
{
    return *gameMain().m_CharaList.at(0)->get<CharaControl>("Chara").m_Event;
}

std::string commentNumbers()
{
    return std::get<std::string>(stored().at("m_CharaList.m_CommentNum"));
}

struct Step {
    const char* name;
    void (*change)(); // before a save
};

// Each change is undone by a later one, which is where a save that remembers what it wrote could go wrong.
const Step steps[] = {
    {"Pay", [] { playerData().AddMoney(25); }},
    {"PayBack", [] { playerData().AddMoney(-25); }},
    {"ReorderTheItems", [] { std::ranges::rotate(playerData().m_ItemState, playerData().m_ItemState.begin() + 1); }},
    {"PutThemBack", [] { std::ranges::rotate(playerData().m_ItemState, playerData().m_ItemState.end() - 1); }},
    {"GoIndoors",
     [] {
         saveData().m_LastPositionLimit = true;
         playerData().SetLastPosition(Vec2(3, 4));
     }},
    {"WalkOutAgain", [] { saveData().m_LastPositionLimit = false; }},
    {"GoIndoorsWhereItWas", [] { saveData().m_LastPositionLimit = true; }},
    {"NegativeZero", [] { playerData().m_MainState.m_MoveSpeed = -0.0f; }},
    {"PositiveZero", [] { playerData().m_MainState.m_MoveSpeed = 0.0f; }},
    {"LeaveTheStore", [] { saveData().m_LastPositionLimit = false; }},
};

TEST(Saving, WritesWhatAFreshEncodingWouldThroughChangesAndTheirUndoing)
{
    const BegunGame game;
    saveData().SaveAllState(true);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        for (int save = 0; save < 2; ++save) { // the second one finds nothing changed
            saveData().SaveAllState(true);
            EXPECT_TRUE(same(stored(), encodedAfresh()));
        }
    }

    // What the stage holds is compared in place, so a marker changed and changed back is written both times.
    const std::string before = commentNumbers();
    firstCharacter().m_CommentNum += 7;
    saveData().SaveAllState(true);
    EXPECT_NE(commentNumbers(), before);
    firstCharacter().m_CommentNum -= 7;
    saveData().SaveAllState(true);
    EXPECT_EQ(commentNumbers(), before);
}

TEST(Saving, AfterARestoredBackupWritesTheModelAgain)
{
    const BegunGame game;
    saveData().SaveAllState(true);
    saveData().SaveAllStateBackUp();
    const int money = playerData().GetMoney();
    playerData().AddMoney(100);
    saveData().SaveAllState(true);
    saveData().SaveAllState(true); // once more, so that the purse counts as settled

    // The backup now stands in the live copy, while the model still has the money: the next save must write it.
    saveData().LoadAllStateBackUp();
    saveData().allowSaving();
    saveData().SaveAllState(true);
    EXPECT_EQ(stored().at("m_MainState.m_Money"), StoreValue(money + 100));
    EXPECT_TRUE(same(stored(), encodedAfresh()));

    // And a store that has lost its rows entirely gets them all back.
    stored().clear();
    saveData().SaveAllState(true);
    EXPECT_TRUE(same(stored(), encodedAfresh()));
    EXPECT_TRUE(stored().contains("m_CharaList.m_CommentNum"));
    EXPECT_TRUE(stored().contains("m_BoxList.m_CheckEvent"));
}

} // namespace

namespace {

// A save that cannot be flushed says which operation asked for it, by its bare name.
TEST(Saving, AFailedSaveNamesItsCaller)
{
    const BegunGame game;
    playerData().m_SystemState.m_AquaListView = "Other";
    Strings lines;
    const LogSink before = setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    saveData().SaveAllState(true);
    setLogSink(before);
    EXPECT_THAT(lines,
                testing::Contains(
                    testing::MatchesRegex(R"(SaveAllState \(TestBody\(\) at .*SaveDataControlTest\.cpp:[0-9]+\))")));
}

} // namespace
