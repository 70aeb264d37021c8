// The aquarium's earnings while the player is away are paid once for each stretch of time, however the game ends.
#include "base/Number.h"
#include "data/MyUtil.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/economy/BuildingControl.h"
#include "game/save/SaveDataControl.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIManager.h"
#include "support/BegunGame.h"
#include "support/verbs/Shell.h"

#include <gtest/gtest.h>

namespace {

constexpr int coinsAnHour = 3600, limit = 1'000'000;

// The aquarium is built and last counted its coins an hour ago.
PreparedSave anHourAway()
{
    PreparedSave save{.moreFlags = {"Building01b", "LimitBuilding", "TutorialBuildingEventComplete"}};
    std::erase(save.flags, "Building01a");
    save.edit = [](PlayerData& model) {
        PlayerData::PlayerBuildingState& aquarium = *model.GetBuildingState("Building01");
        aquarium.m_MoneyLevel = aquarium.m_LimitLevel = 1;
        aquarium.m_Money = coinsAnHour;
        aquarium.m_Limit = limit;
        aquarium.m_LastTime = number::toText(MyUtil::GetMsec() - TimeSpan::Hour);
    };
    return save;
}

int stored()
{
    return playerData().GetBuildingState("Building01")->m_LastMoney;
}

// A coin a second: at most what the seconds since `since` can have earned.
int earnedSince(int64_t since)
{
    return int((MyUtil::GetMsec() - since) / TimeSpan::Second) + 1;
}

TEST(IdleEarnings, AKillAfterASaveDoesNotPayTheTimeAgain)
{
    BegunGame game(anHourAway());
    EXPECT_GE(stored(), coinsAnHour);
    game.wait(60); // while the aquarium goes on earning
    EXPECT_TRUE(gameMain().m_PlayerBuildingList.at(0)->stands());
    saveData().SaveAllState(true); // as walking into another area does
    const int saved = stored();
    const int64_t savedAt = MyUtil::GetMsec();
    game.kill();
    game.comeBack();
    EXPECT_LE(stored(), saved + earnedSince(savedAt));
}

TEST(IdleEarnings, ARestoreDoesNotPayTheHourAgain)
{
    BegunGame game(anHourAway());
    const int paid = stored();
    const int64_t paidAt = MyUtil::GetMsec();
    EXPECT_GE(paid, coinsAnHour);
    ui().OnShowRecoveryPop(); // to go back to the backup that the start-up has just written
    game.tap("UIManager.OnStartRecovery");
    reachTitle(game);
    enterGame(game);
    EXPECT_LE(stored(), paid + earnedSince(paidAt));
}

} // namespace
