/*
 * Runs the save repairs on a bare player model, without a game scene, under a clock set to a fixed
 * time. Each test puts the model into a damaged or outdated state, calls a repair and reads the
 * model back. Two of them call the repair again and expect false, because the first call must
 * leave nothing to mend.
 */
#include "game/save/SaveDataRecovery.h"

#include "base/Clock.h"
#include "data/player/PlayerData.h"
#include "support/EngineTest.h"

class Repairs : public EngineTest {
protected:
    Repairs() { Clock::install(&clock); }

    ManualClock clock{DateTime(2024, 5, 6, 7, 8, 9)};
    PlayerData& player = Node::create("Player").add<PlayerData>();
    SaveDataRecovery& recovery = Node::create("Recovery").add<SaveDataRecovery>();
};

TEST_F(Repairs, FillTheProfileOnceAndKeepWhatIsThere)
{
    player.m_SystemState = {
        .m_BodySkin = "", .m_RodSkin = "Rod07", .m_StartDate = "2023/01/02", .m_LastDate = "yesterday"};
    EXPECT_TRUE(recovery.DefaultRecovery());
    EXPECT_EQ(player.GetBodySkin(), "Body001");
    EXPECT_EQ(player.GetRodSkin(), "Rod07");
    EXPECT_EQ(player.GetStartDate(), "2023/01/02");
    // "yesterday" cannot be read as a date, so the clock's time replaces it, while the readable
    // start date stays.
    EXPECT_EQ(player.GetLastDate(), "2024/05/06 07:08:09");
    EXPECT_EQ(player.m_BossFishState.size(), 11u);
    EXPECT_EQ(player.GetBuildingState("Building01")->m_Limit, 1000);
    EXPECT_FALSE(recovery.DefaultRecovery());
}

TEST_F(Repairs, BringAnEarlierReleasesNumbersUpToDate)
{
    // One boss is enough for the list to count as filled: it is not extended to eleven, but the
    // life of 5000 comes down to 3500.
    player.m_BossFishState = {Shared<PlayerData::BossFishState>::make({"Fish805", 5000})};
    player.m_MainState.m_Exp = -1;
    for (int i = 0; i < 302; ++i)
        player.m_FishState.push_back(Shared<PlayerData::PlayerFishState>::make({.m_Reg = true}));
    recovery.DefaultRecovery();
    EXPECT_EQ(player.m_BossFishState.size(), 1u);
    EXPECT_EQ(player.GetBossFishLife("Fish805"), 3500);
    EXPECT_EQ(player.GetExp(), 4'294'967'294);
    EXPECT_EQ(player.GetLv(), 1088);
    EXPECT_TRUE(player.CheckEventFlag("MainStoryEnding001Complete"));
}

TEST_F(Repairs, RebuildTheTanksAndRehouseTheFish)
{
    for (const char* boat : {"Boat01", "Boat05", "Boat06", "Boat12"})
        player.SetItemState(boat, 1);
    player.AddFishItemState("f1", 1, {"Fish001"});
    EXPECT_TRUE(recovery.SaveAquaRecovery());
    EXPECT_EQ(player.m_AquaState.size(), 10u);
    EXPECT_EQ(player.GetAquaFishMax(), 24);
    EXPECT_EQ(player.GetAquaAllFishList(), Strings{"f1"});
    EXPECT_FALSE(recovery.SaveAquaRecovery());
}
