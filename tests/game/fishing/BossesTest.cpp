// Each boss against an ordinary player at the level at which the playthrough meets it (docs/fish.md, "Balance").
#include "Cove.h"

#include <algorithm>

namespace {

// Bars of life that landing it takes, videos included, for a player whose taps are off by 70 ms.
float barsToLand(const std::string& boss, int level, int wait)
{
    Cove game({.level = level});
    game.step(wait); // the taps' nerves go by the frame
    Cove::sea().m_AreaParam->m_AreaFishes = {{boss, 100}};
    for (FishControl* fish : Cove::sea().allFish())
        fish->node().destroy();
    fishingCore().AreaFishActive("Area01");
    game.step();
    const float full = playerData().GetLife();
    float lost = 0, last = full;
    game.afterStep = [&] {
        lost += std::max(last - playerData().GetLife(), 0.0f);
        last = playerData().GetLife();
    };
    hookFish(game, boss);
    const BattleEnd end = fight(game, {.retries = 9});
    game.afterStep = nullptr;
    return end == BattleEnd::Caught ? lost / full : 99;
}

} // namespace

TEST(Bosses, EachTakesOneToThreeBarsAtTheLevelWhereItIsMet)
{
    const std::pair<const char*, int> meetings[] = {
        {"Fish800", 22}, {"Fish801", 26}, {"Fish802", 78}, {"Fish803", 89}, {"Fish805", 174}};
    for (const auto& [boss, level] : meetings) {
        std::vector<float> bars;
        for (const int wait : {0, 37, 74})
            bars.push_back(barsToLand(boss, level, wait));
        std::ranges::sort(bars);
        EXPECT_GE(bars[1], 1) << boss;
        EXPECT_LE(bars[1], 3) << boss;
        fmt::print("{} at level {}: {:.1f} bars ({:.1f} to {:.1f})\n", boss, level, bars[1], bars[0], bars[2]);
    }
}
