#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "Flow/GameController.h"
#include "Support/PlayableGame.h"
#include "Support/PresentedFrames.h"

namespace
{
using Clock = std::chrono::steady_clock;

Zarnith::GameLaunch Screens()
{
    Zarnith::GameLaunch launch;
    launch.screen = Zarnith::GameActivity::LevelSelection;
    return launch;
}

Zarnith::GameLaunch PlayingLevelThree()
{
    Zarnith::GameLaunch launch;
    launch.levelId = 3;
    launch.autoplay = true;
    return launch;
}

// Median milliseconds of a frame: update and render list, plus, when presented, the pixels the
// renderer fills and the present.
double MedianFrame(TestSupport::PlayableGame& game, TestSupport::PresentedFrames* presented, int frames)
{
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
    {
        if (presented != nullptr)
        {
            const TestSupport::FrameCost cost = presented->Frame();
            times.push_back(cost.milliseconds + cost.presentMilliseconds);
            continue;
        }
        const auto begin = Clock::now();
        game.Driver().Frame();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
    return times[static_cast<std::size_t>(frames / 2)];
}

// One menu frame and one play frame measured in the same run, at the same size; "ratio" is the
// menu frame's share. Without a renderer only the frame's own work is measured.
void Compare(benchmark::State& state, const char* renderDriver)
{
    const int width = static_cast<int>(state.range(0));
    double menu = 0.0, play = 0.0;
    for (auto _ : state)
        for (bool menuFrame : {true, false})
        {
            TestSupport::PlayableGame game(menuFrame ? Screens() : PlayingLevelThree());
            std::optional<TestSupport::PresentedFrames> presented;
            if (renderDriver != nullptr)
                presented.emplace(game.Driver(),
                                  TestSupport::PresentedFrames::Offscreen(renderDriver, width, width * 16 / 9));
            game.Driver().RunFor(menuFrame ? 1.0 : 6.0);
            (menuFrame ? menu : play) = MedianFrame(game, presented ? &*presented : nullptr, 300);
        }
    state.counters["menu_ms"] = menu;
    state.counters["play_ms"] = play;
    state.counters["ratio"] = menu / play;
}
} // namespace

// The level selection with its 24 buttons against the play field of level 3: the frame's own work
// (update, layout, render list), as every backend pays it.
static void BM_LevelSelectionFrameAgainstAPlayFrame(benchmark::State& state) { Compare(state, nullptr); }
BENCHMARK(BM_LevelSelectionFrameAgainstAPlayFrame)->Arg(540)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same presented through SDL's software renderer (which costs by the area it fills) or its
// OpenGL one, offscreen.
static void BM_LevelSelectionFrameAgainstAPlayFramePresented(benchmark::State& state, const char* renderDriver)
{
    Compare(state, renderDriver);
}
BENCHMARK_CAPTURE(BM_LevelSelectionFrameAgainstAPlayFramePresented, software, "software")
    ->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_LevelSelectionFrameAgainstAPlayFramePresented, opengl, "opengl")
    ->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->Iterations(1);
