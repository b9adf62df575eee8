#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Gameplay/PlayFieldFixture.h"

namespace
{
constexpr float kSeconds = 0.5f;

// A level of the given length that the eye survives untouched after the first tap (orientation 1:
// open towards A and D), with one to three births per move.
std::string SurvivableLevel(int moves)
{
    const char* pattern[] = {"A0", "B1", "CD0", "P", "C1", "AB0D0", "D0", "B1C1", "A0", "P", "BC1A0", "D0"};
    std::string text;
    for (int i = 0; i < moves; ++i)
    {
        text += pattern[i % 12];
        text += (i % 4 == 3) ? '\n' : ' ';
    }
    return text;
}
} // namespace

// Plays a 1,000-move level at 60 frames per second from the first tap to the end-of-level event.
static void BM_ThousandMoveLevel(benchmark::State& state)
{
    const std::string level = SurvivableLevel(1000);
    double simulated = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        TestSupport::PlayField field(level, kSeconds);
        state.ResumeTiming();
        field.Tap();
        field.RunUntilGameOver(2000.0);
        state.PauseTiming();
        if (field.finishedTimes.size() != 1 || field.state->Result() != Zarnith::GameplayResult::LevelCompleted)
            state.SkipWithError("the level did not play to its end");
        simulated += field.timeline->Position();
        state.ResumeTiming();
    }
    state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ThousandMoveLevel)->Unit(benchmark::kMillisecond);

// One frame of the play field (fixed steps of the timeline, movements, spins, the eye) with 30
// enemies alive.
static void BM_FrameWithThirtyEnemies(benchmark::State& state)
{
    std::string pauses;
    for (int i = 0; i < 100000; ++i)
        pauses += "P ";
    TestSupport::PlayField field(pauses, kSeconds);
    field.Tap();
    const Zarnith::SpawnLocation corners[] = {Zarnith::SpawnLocation::TopLeft, Zarnith::SpawnLocation::TopRight,
                                              Zarnith::SpawnLocation::BottomLeft, Zarnith::SpawnLocation::BottomRight};
    for (int i = 0; i < 30; ++i)
        field.enemyPool->Spawn(i, corners[i % 4], i % 2 == 0 ? Zarnith::EnemyType::Good : Zarnith::EnemyType::Bad);
    for (auto _ : state)
        field.Frame();
    state.counters["enemies"] = static_cast<double>(field.enemyPool->NumActive());
}
BENCHMARK(BM_FrameWithThirtyEnemies);
