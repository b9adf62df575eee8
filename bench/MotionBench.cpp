/*
 * Measures motion as whole application frames: many running tweens, one tween that starts and
 * ends, and a large particle system. The manual clock moves only when a loop advances it by 1/60
 * s, so each iteration simulates the same step however long it takes to compute.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Tweening/TweenManager.h"
#include "Platform/Engine/Tweening/Tweens.h"

// A frame of the loop with 1,000 tweens moving 1,000 transforms (endless yoyo loops).
static void BM_Frame1000Tweens(benchmark::State& state)
{
    Engine::ManualClock clock;
    Engine::Application application(clock);
    Engine::Scene& scene = application.GetSceneManager().CreateScene("Bench");
    Engine::TweenManager::Current().Reserve(1000);
    for (int i = 0; i < 1000; ++i)
    {
        Engine::Transform& transform = scene.CreateObject("T").GetTransform();
        // Endless loops hold the load steady: a single 2 s pass would be over after 120 steps of
        // 1/60 s, and later iterations would time idle frames.
        Engine::Tweens::MoveLocal(transform, {static_cast<float>(i), 1.0f, 0.0f}, 2.0f)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::InOutSine);
    }
    for (auto _ : state)
    {
        clock.Advance(1.0 / 60.0);
        application.Step();
    }
    state.counters["tweens"] = static_cast<double>(Engine::TweenManager::Current().ActiveCount());
}
BENCHMARK(BM_Frame1000Tweens);

// Starting and completing a short tween, with the pool warm.
static void BM_StartTween(benchmark::State& state)
{
    Engine::ManualClock clock;
    Engine::Application application(clock);
    float value = 0.0f;
    for (auto _ : state)
    {
        // With a duration of zero the Step below can finish the tween, so tweens do not pile up
        // between iterations.
        Engine::Tweens::Value(0.0f, 1.0f, 0.0f, [&value](float v) { value = v; });
        clock.Advance(1.0 / 60.0);
        application.Step();
    }
    benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_StartTween);

// A frame with one particle system of 1,000 live particles.
static void BM_Frame1000Particles(benchmark::State& state)
{
    Engine::ManualClock clock;
    Engine::Application application(clock);
    Engine::Scene& scene = application.GetSceneManager().CreateScene("Bench");
    auto& system = scene.CreateObject("P").AddComponent<Engine::ParticleSystem>(1000);
    // Set before Emit so that the particles start with it. They are emitted just once, and 1e9 s
    // is far more than the loop can simulate, so none expires.
    system.Settings().startLifetime = 1e9f;
    system.Emit(1000);
    for (auto _ : state)
    {
        clock.Advance(1.0 / 60.0);
        application.Step();
    }
}
BENCHMARK(BM_Frame1000Particles);
