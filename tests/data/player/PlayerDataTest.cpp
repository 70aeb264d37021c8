/*
 * Runs each test on a fresh PlayerData and checks how its calls change the player's state: money,
 * levels, event flags, item stacks, tanks, catch records and effects. The tests mix calls with
 * direct looks at the public lists, so the order inside those lists is part of what they fix.
 * Several methods whose names begin with Set add to a number or update a matching record instead
 * of replacing it.
 */
#include "data/player/PlayerData.h"

#include "support/EngineTest.h"

using testing::ElementsAre;

class Player : public EngineTest {
protected:
    PlayerData& player = Node::create("Player").add<PlayerData>();
};

TEST_F(Player, CoinsStopAtBothEnds)
{
    player.AddMoney(30);
    // The total goes from 30 to 0, not to -20, and the call returns the total after the change.
    EXPECT_EQ(player.AddMoney(-50), 0);
    player.AddMoney(INT32_MAX - 5);
    EXPECT_EQ(player.AddMoney(100), INT32_MAX);
    // This sum would overflow even in 64 bits, so the amount has to be bounded before it is added.
    EXPECT_EQ(player.AddMoney(INT64_MAX), INT32_MAX);
}

TEST_F(Player, ExperienceRaisesTheMaximumLifeButNotTheLife)
{
    player.AddExp(50);
    EXPECT_EQ(player.GetLv(), 3);
    EXPECT_EQ(player.GetMaxLife(), 110);
    EXPECT_EQ(player.GetLife(), 100);
}

TEST_F(Player, FlagsAreAddedOnceButCanBeRenamedIntoTwins)
{
    player.m_EventFlag = {"A", "BoxB", "C"};
    player.AddEventFlag("A");
    // A is already in the list, so the call must not mark the flags as changed.
    EXPECT_FALSE(player.m_IsUpdatedEventState);
    player.SetEventFlag("missing", "D");
    player.SetEventFlag("C", "A");
    player.RemoveEventFlag("A");
    // Renaming C in place gives A, BoxB, A, and the removal takes only the first A. Renaming a
    // missing flag adds nothing, so there is no D.
    EXPECT_THAT(player.m_EventFlag, ElementsAre("BoxB", "A"));
    EXPECT_THAT(player.GetEventFlags("ox"), ElementsAre("BoxB"));
}

TEST_F(Player, StacksGrowKeepTheirValuesAndVanishAtZero)
{
    player.SetItemState("Bait01", 0);
    // Adding zero creates no stack, and -1 tells a missing item from a counted one.
    EXPECT_EQ(player.CheckItemState("Bait01"), -1);
    player.SetItemState("Bait01", 2, Strings{"1.2"});
    player.SetItemState("Bait01", 1);
    EXPECT_EQ(player.CheckItemState("Bait01"), 3);

    const auto values = player.GetItemValue("Bait01");
    // 3 - 5 falls below zero, which removes the whole record instead of leaving a negative count.
    player.SetItemState("Bait01", -5);
    EXPECT_TRUE(player.m_ItemState.empty());
    EXPECT_THAT(*values, ElementsAre("1.2")); // still safe for whoever held it
    EXPECT_THROW(player.GetItemValue("Bait01")->clear(), Fault);
}

TEST_F(Player, ACatchGoesIntoTheFirstTankWithRoomEvenIfLocked)
{
    // A tank has room for 20 fish at first, so id0 to id19 fill tank 0 and id20 lands in tank 1.
    // Only id20 is a Fish002, which lets the lookup by kind find it alone.
    for (int i = 0; i <= 20; ++i) {
        player.AddFishItemState("id" + std::to_string(i), 5, {i == 20 ? "Fish002" : "Fish001"});
        player.AddAquaState("id" + std::to_string(i));
    }
    player.SetAquaUnlock(0);
    EXPECT_EQ(player.m_AquaState.size(), 3u);
    EXPECT_EQ(player.GetAquaFishLimit(), -1);
    EXPECT_THAT(*player.GetAquaFishList(1), ElementsAre("id20"));
    EXPECT_THAT(player.GetAquaFishList("Fish002"), ElementsAre("id20"));
    player.RemoveAquaState("id20");
    // Once its last fish is gone, a tank gives a null list, not an empty one.
    EXPECT_FALSE(player.GetAquaFishList(1));
    EXPECT_THROW(player.SetAquaUnlock(3), std::out_of_range);
}

TEST_F(Player, MarkedAccessoriesKeepTheirSlotsUntilTheCommit)
{
    const auto tank = player.m_AquaState.emplace_back(Shared<PlayerData::PlayerAquaState>::make());
    for (const char* id : {"a", "b", "c", "d"})
        player.SetAquaAccessory(0, id, id, Vec3(*id));
    player.RemoveAquaAccessory(0, 1);
    // Slot 3 still means d here. Had slot 1 been erased at once, d would have moved down to slot
    // 2.
    player.RemoveAquaAccessory(0, 3);
    player.RemoveAquaAccessoryEnter(0);
    EXPECT_THAT(tank->m_AccessoryID, ElementsAre("a", "c"));
    EXPECT_EQ(tank->m_AccessoryLayer, tank->m_AccessoryID);
    EXPECT_THAT(tank->m_AccessoryPosition, ElementsAre(Vec3('a'), Vec3('c')));
}

TEST_F(Player, CatchRecordsKeepTheLargestAndTheEarliestFavourite)
{
    // Without any catch the answer is a fixed default.
    EXPECT_EQ(player.GetMostFishing(), "Fish001");
    for (const auto& [id, size] : {std::pair{"A", 1.0f}, {"B", 9.0f}, {"C", 1.0f}, {"C", 2.0f}, {"B", 3.0f}})
        player.SetFishState(id, size);
    player.SetFishReg("C");
    player.SetFishReg("never caught");
    // B and C were both caught twice, and B wins because its record is older.
    EXPECT_EQ(player.GetMostFishing(), "B");
    EXPECT_EQ(player.m_FishState[1]->m_MaxSize, 9);
    EXPECT_THAT(player.GetFishRegList(), ElementsAre("C"));
}

TEST_F(Player, ThreeSettersAdd)
{
    player.m_AquaState.push_back(Shared<PlayerData::PlayerAquaState>::make());
    player.m_BuildingState.push_back(Shared<PlayerData::PlayerBuildingState>::make({.m_ID = "B", .m_Money = 100}));
    player.SetMaxFish(2);
    player.SetAquaFishMax(2);
    player.SetBuildingMoney("B", 30);
    EXPECT_EQ(player.GetMaxFish(), 3);
    EXPECT_EQ(player.m_AquaState[0]->m_FishMax, 22);
    EXPECT_EQ(player.GetBuildingState("B")->m_Money, 130);
}

TEST_F(Player, EffectsOfOneFamilyShareARecord)
{
    const auto ids = [this] { return idsWhere(player.m_EffectState, [](const auto&) { return true; }); };
    for (const char* id : {"Radar01", "Radar02", "Effect04", "Effect04", "Effect02"})
        player.SetEffectState(id, "start", id, 1);
    // Radar02 and Effect02 write into the record of Radar01, which keeps its ID but takes the new
    // end time. Effect04 gets a new record for each call, and one removal takes away just one of
    // them.
    EXPECT_THAT(ids(), ElementsAre("Radar01", "Effect04", "Effect04"));
    EXPECT_EQ(player.m_EffectState[0]->m_EffectEndTime, "Effect02");
    player.RemoveEffectState("Effect04");
    EXPECT_THAT(ids(), ElementsAre("Radar01", "Effect04"));
}
