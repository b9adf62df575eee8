#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "DeveloperTools/ScenarioRunner.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Persistence/CryptographyInstaller.h"
#include "Persistence/GameSettings.h"
#include "Persistence/JsonStateManager.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Resources/Resources.h"
#include "Playable/PlayableGame.h"

namespace
{
using Clock = std::chrono::steady_clock;

// Survival played by the bot through the whole game, headless: simulated seconds per wall second.
void BM_HeadlessSurvivalWithTheBot(benchmark::State& state)
{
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
// Four births a beat, bonuses on one diagonal and enemies on the other: the fullest field there
// is (four corners, five beats from spawn to arrival: 20 on the field at once).
void BM_GameplayFrameOnAFullField(benchmark::State& state)
{
    std::string level;
    for (int i = 0; i < 400; ++i)
        level += (i % 4 == 3) ? "AD0BC1\n" : "AD0BC1 ";
    const std::string shipped =
        *Engine::FileSystem::Default().ReadAll(Engine::Resources::Folder() / Zarnith::GameSettings::kFileName);
    Zarnith::Scenario scenario = Zarnith::Scenario::Parse(R"({"mode": "Level", "level": {"text": "", "id": 99}})");
    Zarnith::GameLaunch launch;
    launch.levelId = 99;
    launch.autoplay = true;
    launch.settingsText = scenario.SettingsText(shipped);
    TestSupport::PlayableGame game(launch, false, [&level] {
        Moltrask::Persistence::CryptographyInstaller().Install();
        Moltrask::Persistence::JsonStateManager().SavePersistentText("Level99", level);
    });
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
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["max_enemies"] = static_cast<double>(enemies);
}
BENCHMARK(BM_GameplayFrameOnAFullField)->Iterations(3000);
} // namespace
