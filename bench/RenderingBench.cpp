/*
 * Times frames of the test card scene, first without a backend and then with SDL filling and
 * presenting the pixels. Both benchmarks load the scene through the same helper before their
 * loops, then advance a manual clock by 1/60 s per frame.
 */
#include <benchmark/benchmark.h>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Sdl/SdlPlatform.h"
#include "Scenes/TestCard/TestCardScene.h"

namespace
{
void LoadTestCard(Engine::Application& application, Engine::ManualClock& clock)
{
    Zarnith::TestCardScene::Register(application.GetSceneManager());
    application.GetSceneManager().LoadSceneAsync(Zarnith::TestCardScene::kName);
    // The load is asynchronous, so it needs some frames to go through before the caller starts
    // timing.
    for (int i = 0; i < 3; ++i)
    {
        clock.Advance(1.0 / 60.0);
        application.Step();
    }
}
} // namespace

// Updating the test card and building its render list, without a backend.
static void BM_TestCardFrameHeadless(benchmark::State& state)
{
    Engine::ManualClock clock;
    Engine::Application application(clock);
    LoadTestCard(application, clock);
    for (auto _ : state)
    {
        clock.Advance(1.0 / 60.0);
        application.Step();
    }
    state.counters["vertices"] = static_cast<double>(application.GetService<Engine::Renderer>().LastList().Vertices().size());
}
BENCHMARK(BM_TestCardFrameHeadless);

// A whole frame of the test card through SDL's software renderer on the offscreen driver, 540 x 960.
static void BM_TestCardFrameOffscreen(benchmark::State& state)
{
    Engine::ManualClock clock;
    Engine::Application application(clock);
    Engine::SdlVideoOptions video;
    video.offscreen = true;
    // With vsync, Present could wait for the display and the wait would be timed as work.
    video.vsync = false;
    // Declared after the application it refers to, so it is destroyed first.
    Engine::SdlPlatform platform(application, video);
    LoadTestCard(application, clock);
    for (auto _ : state)
    {
        clock.Advance(1.0 / 60.0);
        application.Step();
        platform.Backend().Present();
    }
}
BENCHMARK(BM_TestCardFrameOffscreen)->Unit(benchmark::kMillisecond);
