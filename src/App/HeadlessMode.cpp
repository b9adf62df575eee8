/*
 * Steps the application on a manual clock, then writes the captured audio and turns the outcome
 * into an exit code. The text renderer and the audio capture are set up before GameBoot::Start, so
 * they are in place when the first scene loads. An audio file that cannot be written returns 1
 * before build or save failures are looked at.
 */
#include "App/HeadlessMode.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "App/FrameStatistics.h"
#include "App/GameBoot.h"
#include "App/LaunchOptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/Audio/WavWriter.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Sdl/SdlTextRenderer.h"

namespace Zarnith
{
int HeadlessMode::Run(const LaunchOptions& options)
{
    Engine::ManualClock clock;
    Engine::Application application(clock);
    std::unique_ptr<Engine::SdlTextRenderer> text;
    // Without a text renderer the run goes on; only a warning tells that text has no layout.
    try
    {
        text = std::make_unique<Engine::SdlTextRenderer>();
        application.GetService<Engine::Renderer>().SetTextRenderer(text.get());
    }
    catch (const std::exception& error)
    {
        Engine::Debug::LogWarning("Text is not laid out: {0}", error.what());
    }
    const int frames = options.frames > 0 ? options.frames : 1;
    Engine::Mixer& mixer = application.GetService<Engine::Mixer>();
    // One second more than the frames last: 60 frames ask for 2 seconds.
    if (!options.audioOut.empty())
        mixer.StartCapture(frames * kFrameSeconds + 1.0);
    GameBoot::Start(application, options);

    FrameStatistics statistics(static_cast<std::size_t>(frames));
    for (int frame = 0; frame < frames && !application.IsQuitting(); ++frame)
    {
        // Measures the real time a frame takes to compute, not the simulated sixtieth of a second.
        const auto begin = std::chrono::steady_clock::now();
        // The first frame runs at the clock's starting time, so 60 frames advance it 59 times.
        if (frame > 0)
            clock.Advance(kFrameSeconds);
        application.Step();
        statistics.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    if (options.reportFrameTimes)
        std::printf("%s\n", statistics.Summary().c_str());
    // The text renderer is destroyed before the application, so the pointer is taken back while
    // both still exist.
    application.GetService<Engine::Renderer>().SetTextRenderer(nullptr);
    if (!options.audioOut.empty())
    {
        // The last frame's sounds are rendered one frame on, as a next frame would.
        mixer.RenderPastNow(kFrameSeconds);
        const std::string wav = Engine::WavWriter::Encode16(mixer.Captured(), Engine::Mixer::kChannels, Engine::Mixer::kSampleRate);
        if (const Engine::WriteResult written = Engine::FileSystem::Default().WriteAtomic(options.audioOut, wav); !written)
        {
            Engine::Debug::LogError("Cannot write the audio to {0}: {1}", options.audioOut.string(), written.error);
            return 1;
        }
    }
    if (const auto& failure = GameBoot::BuildFailure())
    {
        std::fprintf(stderr, "zarnith: %s\n", failure->c_str());
        return GameBoot::kBuildFailedExitCode;
    }
    return GameBoot::FinishSaves(application);
}
} // namespace Zarnith
