#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "Flow/GameController.h"
#include "Platform/Sdl/SdlPlatform.h"
#include "Playable/PlayableGame.h"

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

// Median milliseconds of a frame: update and render list, plus, with a platform, the pixels of
// SDL's software renderer on the offscreen driver at 540 x 960 and the present.
double MedianFrame(TestSupport::PlayableGame& game, Engine::SdlPlatform* platform, int frames)
{
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
    {
        const auto begin = Clock::now();
        game.Driver().Frame();
        if (platform != nullptr)
            platform->Backend().Present();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
    return times[static_cast<std::size_t>(frames / 2)];
}


// One menu frame and one play frame measured in the same run; "ratio" is the menu frame's share.
void Compare(benchmark::State& state, bool pixels)
{
    Engine::SdlVideoOptions video;
    video.offscreen = true;
    video.vsync = false;
    double menu = 0.0, play = 0.0;
    for (auto _ : state)
        for (bool menuFrame : {true, false})
        {
            TestSupport::PlayableGame game(menuFrame ? Screens() : PlayingLevelThree());
            std::unique_ptr<Engine::SdlPlatform> platform =
                pixels ? std::make_unique<Engine::SdlPlatform>(game.Driver().App(), video) : nullptr;
            game.Driver().RunFor(menuFrame ? 1.0 : 6.0);
            (menuFrame ? menu : play) = MedianFrame(game, platform.get(), 300);
        }
    state.counters["menu_ms"] = menu;
    state.counters["play_ms"] = play;
    state.counters["ratio"] = menu / play;
}
} // namespace

// The level selection with its 24 buttons against the play field of level 3: the frame's own work
// (update, layout, render list), as every backend pays it.
static void BM_LevelSelectionFrameAgainstAPlayFrame(benchmark::State& state) { Compare(state, false); }
BENCHMARK(BM_LevelSelectionFrameAgainstAPlayFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same with SDL's software renderer filling the pixels, which costs by the area covered.
static void BM_LevelSelectionFrameAgainstAPlayFrameOffscreen(benchmark::State& state) { Compare(state, true); }
BENCHMARK(BM_LevelSelectionFrameAgainstAPlayFrameOffscreen)->Unit(benchmark::kMillisecond)->Iterations(1);
