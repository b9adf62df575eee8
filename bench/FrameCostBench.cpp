#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Platform/Engine/Rendering/Renderer.h"
#include "Support/PlayableGame.h"
#include "Support/PresentedFrames.h"

namespace
{
// A presented frame of the fullest field there is, scores changing every beat, through SDL's
// software renderer or its OpenGL one (offscreen: Mesa's, on the CPU without a GPU), at the size
// the arguments give. Counters: allocations of the whole process per frame outside and inside
// SDL's present, the frame time (update, drawing and present) as a mean and a p95, and the draw
// commands of the last frame.
void BM_PresentedFullFieldFrame(benchmark::State& state, const char* renderDriver)
{
    const int width = static_cast<int>(state.range(0));
    TestSupport::PlayableGame game = TestSupport::PlayableGame::FullField();
    TestSupport::PresentedFrames frames(game.Driver(),
                                        TestSupport::PresentedFrames::Offscreen(renderDriver, width, width * 16 / 9));
    frames.Frames(8 * 60);
    std::vector<double> times;
    times.reserve(1 << 16);
    double allocations = 0.0, presentAllocations = 0.0, present = 0.0;
    for (auto _ : state)
    {
        const TestSupport::FrameCost cost = frames.Frame();
        times.push_back(cost.milliseconds + cost.presentMilliseconds);
        allocations += static_cast<double>(cost.allocations);
        presentAllocations += static_cast<double>(cost.presentAllocations);
        present += cost.presentMilliseconds;
    }
    const double count = static_cast<double>(times.size());
    double total = 0.0;
    for (double t : times)
        total += t;
    std::sort(times.begin(), times.end());
    state.counters["mean_ms"] = total / count;
    state.counters["p95_ms"] = times[times.size() * 95 / 100];
    state.counters["present_ms"] = present / count;
    state.counters["allocs"] = allocations / count;
    state.counters["present_allocs"] = presentAllocations / count;
    state.counters["commands"] =
        static_cast<double>(game.Driver().App().GetService<Engine::Renderer>().LastList().Commands().size());
    state.counters["counts_malloc"] = TestSupport::CountsEveryMalloc() ? 1.0 : 0.0;
}
BENCHMARK_CAPTURE(BM_PresentedFullFieldFrame, software, "software")->Arg(540)->Arg(1080)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PresentedFullFieldFrame, opengl, "opengl")->Arg(540)->Arg(1080)->Iterations(600)->Unit(benchmark::kMillisecond);
} // namespace
