// One step of logic, with nothing drawn.
#include "Town.h"

#include "game/Hubs.h"
#include "game/stage/GameMain.h"
#include "game/stage/MapControl.h"
#include "support/FullTanks.h"
#include "support/verbs/Tanks.h"

#include <benchmark/benchmark.h>

namespace {

// 60 steps a second for 60 seconds.
constexpr int oneMinute = 3600;

void town(benchmark::State& state)
{
    Town town;
    for (auto _ : state)
        town.step();
}

// Like town(), but from the full save and with the TileMap of each map in m_Outside shown.
void townAllVisited(benchmark::State& state)
{
    Town town(fullTanks());
    for (const Ref<MapControl>& map : gameMain().m_Outside)
        map->node().child("TileMap").show();
    // One untimed step, so that work set off by showing the maps is not measured.
    town.step();
    for (auto _ : state)
        town.step();
}

void fullTank(benchmark::State& state)
{
    BegunGame game(fullTanks());
    openTanks(game);
    // Opening the tanks and this wait both stay outside the timing.
    game.wait(2);
    for (auto _ : state)
        game.step();
}

BENCHMARK(town)->Name("Step/Town")->Iterations(oneMinute)->Unit(benchmark::kMicrosecond);
BENCHMARK(fullTank)->Name("Step/FullTank")->Iterations(oneMinute)->Unit(benchmark::kMicrosecond);
BENCHMARK(townAllVisited)->Name("Step/TownAllVisited")->Iterations(oneMinute)->Unit(benchmark::kMicrosecond);

} // namespace
