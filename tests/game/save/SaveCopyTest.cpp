/*
 * Writes a seeded game into a key-value map through SaveCopy, reads it into another game and
 * compares, both as saved and after damage. A section is the unit: apart from a mistyped
 * experience, one bad value makes its whole section fail and leaves the others to load. The
 * fixture saves its game once, at the end of its constructor, so a test alters either the map
 * itself or the player and then saves again. Backups live in the same map under suffixed keys,
 * from which the restore test brings the sections back.
 */
#include "game/save/SaveCopy.h"

#include "game/save/SaveChecks.h"
#include "game/save/SaveDataRecovery.h"
#include "support/EngineTest.h"

using namespace std::string_literals;

namespace {

// Everything that one copy holds.
struct Game {
    // Belongs to a node, not to this struct: a new Game makes a new player, but a copy of a Game
    // would share it.
    PlayerData& player = Node::create("Player").add<PlayerData>();
    Records<SavedCharacter> characters;
    Records<SavedBox> boxes;
    std::string event, talk;

    void save(StoreMap& data, const std::string& suffix = "") const
    {
        SaveCopy copy(data, suffix);
        const auto write = [&copy](const auto&... sections) { (copy.write(sections), ...); };
        write(player.m_SystemState, player.m_MainState, player.m_SubState, player.m_ItemState, player.m_AquaState,
              player.m_FishState, player.m_BossFishState, player.m_BuildingState, player.m_QuestState,
              player.m_EffectState);
        copy.writeFlags(player.m_EventFlag);
        copy.write(characters, characters.size());
        copy.write(boxes, boxes.size());
        copy.writeEvent(event);
        copy.writeTalk("Pod01", talk);
    }

    // Gives the sections that failed.
    Strings load(StoreMap& data)
    {
        const SaveCopy copy(data, "");
        // Reading goes on after a failure, so the answer lists the failed sections in this order.
        // Talk and characters count as one section: once the talk fails the characters are not
        // read, but a talk may be taken in before the characters fail.
        const std::pair<const char*, bool> results[] = {
            {"m_SystemState", copy.read(player.m_SystemState)},
            {"m_MainState", copy.read(player.m_MainState)},
            {"m_SubState", copy.read(player.m_SubState)},
            {"m_ItemState", copy.read(player.m_ItemState)},
            {"m_EventFlag", copy.readFlags(player.m_EventFlag)},
            {"m_AquaState", copy.read(player.m_AquaState)},
            {"m_FishState", copy.read(player.m_FishState)},
            {"m_BossFishState", copy.read(player.m_BossFishState)},
            {"m_BuildingState", copy.read(player.m_BuildingState)},
            {"m_QuestState", copy.read(player.m_QuestState)},
            {"m_EffectState", copy.read(player.m_EffectState)},
            {"m_Event", copy.readEvent(event)},
            {"m_CharaList", copy.readTalk("Pod01", talk) && copy.read(characters)},
            {"m_BoxList", copy.read(boxes)},
        };
        Strings failed;
        for (const auto& [section, loaded] : results) {
            if (!loaded)
                failed.push_back(section);
        }
        return failed;
    }
};

class Saves : public EngineTest {
protected:
    Saves()
    {
        player.SetStartDate();
        player.SetControl(PlayerData::ControlMode::Auto);
        // More than 32 bits can hold, so the store has to keep the experience as a 64-bit number.
        player.AddExp(5'000'000'000);
        player.SetLastPosition(Vec2(1.5f, -2));
        player.m_EventFlag = {"IntroEventComplete", "LimitShop"};
        player.SetItemState("Dia", 7);
        player.AddFishItemState("f1", 1, {"Fish001", "アジ", "12.5"});
        player.SetFishState("Fish001", 12.5f);
        SaveDataRecovery::seedBossesAndBuilding();
        Node::create("Recovery").add<SaveDataRecovery>().SaveAquaRecovery();
        // The second tank gets both accessories and the first none, so that a list of lists is
        // saved with an empty one in it.
        player.m_AquaState.resize(2);
        player.SetAquaAccessory(1, "AccessoryA", "3", {1, 2, 0});
        player.SetAquaAccessory(1, "AccessoryB", "4", {3, 4, 0});
        player.AddQuestState(
            Shared<PlayerData::PlayerQuestState>::make({.m_ID = "q1", .m_Step = PlayerData::QuestStep::Wip}));
        game.characters = {Shared<SavedCharacter>::make({2, true}), Shared<SavedCharacter>::make({.m_Counter = "3"})};
        game.boxes = {Shared<SavedBox>::make({true})};
        game.talk = "11";
        // Has to come last: what changes in the player afterwards is not in data until a test
        // saves again.
        game.save(data);
    }

    Game game;
    // Bound to a member of game, which therefore has to be declared first.
    PlayerData& player = game.player;
    StoreMap data;
};

} // namespace

TEST_F(Saves, UseTheBindingKeysAndForms)
{
    EXPECT_EQ(data.size(), 96u + 1); // and one talk number
    // Values must match in kind as well as content. A list of records is stored field by field:
    // commas part simple entries, tabs part entries that are lists themselves. The second tank's
    // positions (1,2,0) and (3,4,0) go axis by axis, x 1,3 then y 2,4 then z 0,0, after the tab
    // that closes the first tank's empty list.
    const StoreMap expected = {
        {"m_SystemState.m_Controll", 2},
        {"m_MainState.m_Exp", int64_t(5'000'000'000)},
        {"m_MainState.m_Hp", 100.0f},
        {"m_SubState.m_LastPosition", "1.5,-2,0"s},
        {"m_ItemState.m_Value", "\tFish001,アジ,12.5"s},
        {"m_EventFlag.Length", 2},
        {"m_AquaState.m_Unlock", "True,False"s},
        {"m_AquaState.m_AccessoryID.Length", "0,2"s},
        {"m_AquaState.m_AccessoryPosition", "\t1,3,2,4,0,0"s},
        {"m_QuestState.m_Step", "1"s},
        {"m_EffectState.m_ID", ""s},
        {"m_CharaList.Pod01.m_Value[0]", "11"s},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(data[key], value) << key;
}

// The one building's time and the one quest's values are empty, and so stored like empty lists.
TEST_F(Saves, LoadAsTheyWereSaved)
{
    Game loaded;
    EXPECT_EQ(loaded.load(data), Strings());
    // Comparing a second save with the first also catches keys that were added, lost or changed in
    // kind.
    StoreMap again;
    loaded.save(again);
    EXPECT_EQ(again, data);
}

TEST_F(Saves, DamageFailsOnlyItsSectionAndChangesNothingInIt)
{
    // The damage varies: no value, another type, a part that cannot be read, a number too large,
    // or a list of the wrong length, such as one count for two items.
    const std::pair<std::string, StoreValue> damage[] = {
        {"m_SystemState.m_SEVolume", {}},
        {"m_MainState.m_MaxFish", 1.0f},
        {"m_MainState.m_Exp", {}},
        {"m_SubState.m_LastPosition", "1,x,3"s},
        {"m_ItemState.m_Count", "7"s},
        {"m_ItemState.m_Value", ""s},
        {"m_EventFlag", 3},
        {"m_AquaState.m_Unlock", "True,maybe"s},
        {"m_AquaState.m_AccessoryPosition", "\t1,x,0"s},
        {"m_FishState.m_Reg", {}},
        {"m_BossFishState.m_HP", "400,1000"s},
        {"m_BuildingState.m_LastMoney", "99999999999"s},
        {"m_QuestState.m_Step", 1},
        {"m_EffectState.m_EffectState", {}},
        {"m_Event.m_NowEvent", false},
        {"m_CharaList.m_Counter", "3"s},
        {"m_CharaList.Pod01.m_Value[0]", 11},
        {"m_BoxList.m_CheckEvent", "1"s},
    };
    StoreMap fresh;
    Game().save(fresh);
    for (const auto& [key, value] : damage) {
        StoreMap damaged = data, after;
        damaged[key] = value;
        Game loaded;
        // For a key without a dot, such as m_EventFlag, find() gives npos and the whole key is the
        // section.
        const std::string section = key.substr(0, key.find('.'));
        EXPECT_EQ(loaded.load(damaged), Strings{section}) << key;
        // A talk read before the characters failed is already in the game, so it is cleared to
        // match the fresh one.
        loaded.talk.clear();
        loaded.save(after);
        for (const auto& [savedKey, saved] : after)
            EXPECT_TRUE(!savedKey.starts_with(section + ".") || saved == fresh[savedKey])
                << key << " changed " << savedKey;
    }
}

TEST_F(Saves, WhatEarlierReleasesLeftOutIsNoDamage)
{
    // A plain int must still be accepted where a save now writes 64 bits.
    data["m_MainState.m_Exp"] = 77;
    std::erase_if(data, [](const auto& entry) { return entry.first.ends_with(".Length"); });
    for (const char* key : {"m_QuestState.m_Position", "m_BoxList.m_SubType", "m_CharaList.Pod01.m_Value[0]"})
        data.erase(key);
    Game loaded;
    EXPECT_EQ(loaded.load(data), Strings());
    EXPECT_EQ(loaded.player.GetExp(), 77);
}

// Only the experience is passed over when it is of another kind: the rest of its section loads.
TEST_F(Saves, ExperienceOfAnotherKindIsLeftAlone)
{
    data["m_MainState.m_Exp"] = "12"s;
    data["m_MainState.m_Money"] = 345;
    Game loaded;
    loaded.player.AddExp(60);
    EXPECT_EQ(loaded.load(data), Strings());
    EXPECT_EQ(loaded.player.GetExp(), 60);
    EXPECT_EQ(loaded.player.GetMoney(), 345);
    // The level comes from the save and is not worked out again from the 60 that were kept.
    EXPECT_EQ(loaded.player.GetLv(), player.GetLv());
}

TEST_F(Saves, IndoorsThePositionIsKeptIfThereIsOne)
{
    player.SetLastPosition(Vec2(9, 9));
    // The true stands for being indoors: the stored 1.5,-2 stays although the player is now at
    // 9,9. An empty store has no position to keep, and the section must still read back from it.
    SaveCopy(data, "").write(player.m_SubState, true);
    EXPECT_EQ(data["m_SubState.m_LastPosition"], StoreValue("1.5,-2,0"s));
    StoreMap first;
    SaveCopy(first, "").write(player.m_SubState, true);
    EXPECT_TRUE(SaveCopy(first, "").read(player.m_SubState));
}

TEST_F(Saves, ARestoreBringsBackTalksTooAndSparesSectionsWithoutABackup)
{
    // The backup is written before the changes below, so that whatever they leave after the
    // restore can be told from what it brought back.
    game.save(data, SaveCopy::BackupSuffix);
    std::erase_if(data, [](const auto& entry) {
        return entry.first.starts_with("m_FishState") && entry.first.ends_with("_bak");
    });
    player.AddEventFlag("Later");
    player.SetFishState("Fish002", 1);
    game.talk = "21";
    game.save(data);
    data["m_ItemState.m_Count"] = "broken"s;
    data["bgmMute"] = 1;

    SaveCopy::restoreBackup(data);
    Game restored;
    EXPECT_EQ(restored.load(data), Strings());
    EXPECT_FALSE(restored.player.CheckEventFlag("Later"));
    EXPECT_EQ(restored.talk, "11");
    EXPECT_EQ(restored.player.CheckFishState("Fish002"), 1);
    // The restore adds 150 to the backup's 7 in the store, while the player in memory keeps its 7.
    EXPECT_EQ(restored.player.CheckItemState("Dia"), 7 + 150);
    EXPECT_EQ(player.CheckItemState("Dia"), 7);
    EXPECT_EQ(data["bgmMute"], StoreValue(1));
}

TEST_F(Saves, ChecksPassASeededGameInEitherListView)
{
    player.ChangeAquaListView();
    // A check answers nothing when it passes, and otherwise a text such as the one expected below,
    // with the field and the value it objects to.
    for (const auto check : {saveChecks::system, saveChecks::items, saveChecks::flags, saveChecks::tanks,
                             saveChecks::bosses, saveChecks::buildings})
        EXPECT_EQ(check(player), std::nullopt);

    player.m_SystemState.m_AquaListView = "Other";
    player.m_AquaState[1]->m_FishMax = 19;
    player.SetBuildingMoneyLimit("Building01", 0);
    EXPECT_TRUE(saveChecks::system(player));
    EXPECT_EQ(saveChecks::tanks(player), "PlayerData.m_Instance.m_AquaState.m_FishMax is 19");
    EXPECT_TRUE(saveChecks::buildings(player));
}
