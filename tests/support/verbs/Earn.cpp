/*
 * Turns fishing into money in rounds: make room, catch, wait for growth, sell. Unlocking a gate
 * builds on this by reading its price first, earning up to it and then buying.
 */
#include "support/verbs/Earn.h"

#include "data/GameUtils.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/events/EventObject.h"
#include "game/stage/GameMain.h"
#include "support/verbs/Fishing.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Walk.h"

namespace {

constexpr int catchesPerSale = 6;

} // namespace

void earnCoins(Robot& robot, int coins, const FishChoice& spare)
{
    // The purse is looked at between sales, so it may end above the goal. If it already holds
    // enough, the robot stays where it is.
    while (playerData().GetMoney() < coins) {
        makeRoom(robot, catchesPerSale, spare);
        for (int caught = 0; caught < catchesPerSale; ++caught)
            catchFish(robot);
        takeABreak(robot, TimeSpan::fromHours(12));
        openTanks(robot);
        sellFish(robot, fishInTank(spare));
        leaveTanks(robot);
    }
}

void earnAndUnlock(Robot& robot, std::string_view gate)
{
    if (hasFlag(gate))
        return;
    earnCoins(robot,
              GameUtils::GetUnlockEventPrice(gameMain().GetUnlockObject(gate).at(0)->get<EventObject>().m_Value));
    buyUnlock(robot, gate);
}
