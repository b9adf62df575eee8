/*
 * Times two small engine costs: one Step of an application to which the benchmark adds nothing,
 * and raising an event with four listeners.
 */
#include <benchmark/benchmark.h>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Event.h"

static void BM_EmptyFrame(benchmark::State& state)
{
    Engine::ManualClock clock;
    Engine::Application application(clock);
    for (auto _ : state)
    {
        clock.Advance(1.0 / 60.0);
        application.Step();
    }
}
BENCHMARK(BM_EmptyFrame);

static void BM_EventRaise10000(benchmark::State& state)
{
    Engine::Event<int> event;
    int sum = 0;
    for (int i = 0; i < 4; ++i)
        event.Add([&sum](int v) { sum += v; });
    for (auto _ : state)
    {
        // One iteration is 10,000 raises to 4 handlers, so 40,000 additions to sum.
        for (int i = 0; i < 10000; ++i)
            event.Raise(i);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventRaise10000);
