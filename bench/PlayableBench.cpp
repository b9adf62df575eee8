/*
 * Times the game without a render backend in two ways: whole scenario runs give a throughput,
 * single frames give a slow-end time. Both benchmarks read the steady clock around the work
 * themselves and publish the results as counters. The scenario one builds a new runner in each
 * iteration, while the frame one keeps a single game running across them.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Harnesses/ScenarioRunner.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Support/PlayableGame.h"

namespace
{
using Clock = std::chrono::steady_clock;

// Survival played by the bot through the whole game, headless: simulated seconds per wall second.
void BM_HeadlessSurvivalWithTheBot(benchmark::State& state)
{
    // Has to match maxSeconds in the scenario below, since the rate credits each iteration with
    // this many seconds: 3 runs in 4.5 wall seconds would give 900 / 4.5 = 200.
    const double simulated = 300.0;
    double wall = 0.0;
    for (auto _ : state)
    {
        const auto begin = Clock::now();
        Zarnith::ScenarioRunner runner(
            Zarnith::Scenario::Parse(R"({"mode": "Survival", "autoplay": true, "seed": 9, "maxSeconds": 300})"),
            std::nullopt);
        benchmark::DoNotOptimize(runner.Run());
        wall += std::chrono::duration<double>(Clock::now() - begin).count();
    }
    state.counters["simulated_s_per_wall_s"] = simulated * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(BM_HeadlessSurvivalWithTheBot)->Unit(benchmark::kMillisecond)->Iterations(3);

// Allocations per frame are asserted by the tests (SurvivalFramesAllocateNothingAfterWarmUp).
// The fullest field there is, without a render backend.
void BM_GameplayFrameOnAFullField(benchmark::State& state)
{
    TestSupport::PlayableGame game = TestSupport::PlayableGame::FullField();
    game.Driver().RunFor(8.0);
    std::vector<double> frames;
    frames.reserve(1 << 16);
    std::size_t enemies = 0;
    for (auto _ : state)
    {
        const auto begin = Clock::now();
        game.Driver().Frame();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        enemies = std::max(enemies, game.Gameplay()->Resolve<Zarnith::EnemySystem>().SpawnedEnemies().size());
    }
    std::sort(frames.begin(), frames.end());
    // The index needs the times sorted: with 3000 iterations it is 3000 * 99 / 100 = 2970, which
    // leaves 29 entries after it.
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["max_enemies"] = static_cast<double>(enemies);
}
BENCHMARK(BM_GameplayFrameOnAFullField)->Iterations(3000);
} // namespace
