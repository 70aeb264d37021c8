// Reaching a scene, up to its first picture. Fades and waits cost only their steps, which are not tied to the clock.
#include "Canvas.h"

#include "support/FullTanks.h"
#include "support/verbs/Shell.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int loads = 5;

// Opening the window, getting ready and shutting down are not timed.
void measure(benchmark::State& state, void (*prepare)(Robot&, Canvas&), void (*load)(Robot&))
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            Canvas canvas;
            BegunGame game(fullTanks());
            game.quit();
            prepare(game, canvas);
            state.ResumeTiming();
            load(game);
            canvas.drawGame();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

void launchToTitle(Robot& robot)
{
    robot.launch();
    reachTitle(robot);
}

void title(benchmark::State& state)
{
    measure(
        state, [](Robot&, Canvas&) {}, launchToTitle);
}

void gameScene(benchmark::State& state)
{
    const auto showTitle = [](Robot& robot, Canvas& canvas) {
        launchToTitle(robot);
        canvas.drawGame();
    };
    measure(state, showTitle, enterGame);
}

BENCHMARK(title)->Name("Load/Title")->Iterations(loads)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(gameScene)->Name("Load/GameScene")->Iterations(loads)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
