#include "App/HeadlessMode.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "App/FrameStatistics.h"
#include "App/GameBoot.h"
#include "App/LaunchOptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Sdl/SdlTextRenderer.h"

namespace Zarnith
{
int HeadlessMode::Run(const LaunchOptions& options)
{
    Engine::ManualClock clock;
    Engine::Application application(clock);
    std::unique_ptr<Engine::SdlTextRenderer> text;
    try
    {
        text = std::make_unique<Engine::SdlTextRenderer>();
        application.GetService<Engine::Renderer>().SetTextRenderer(text.get());
    }
    catch (const std::exception& error)
    {
        Engine::Debug::LogWarning("Text is not laid out: {0}", error.what());
    }
    GameBoot::Start(application, options);

    const int frames = options.frames > 0 ? options.frames : 1;
    FrameStatistics statistics(static_cast<std::size_t>(frames));
    for (int frame = 0; frame < frames && !application.IsQuitting(); ++frame)
    {
        const auto begin = std::chrono::steady_clock::now();
        if (frame > 0)
            clock.Advance(kFrameSeconds);
        application.Step();
        statistics.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    if (options.reportFrameTimes)
        std::printf("%s\n", statistics.Summary().c_str());
    application.GetService<Engine::Renderer>().SetTextRenderer(nullptr);
    return application.ExitCode();
}
} // namespace Zarnith
