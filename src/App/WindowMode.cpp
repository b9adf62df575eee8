#include "App/WindowMode.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>

#include <SDL.h>

#include "App/FrameStatistics.h"
#include "App/GameBoot.h"
#include "App/LaunchOptions.h"
#include "Platform/Browser/UrlOpener.h"
#include "Platform/Desktop/SessionLog.h"
#include "Platform/Desktop/StderrRedirect.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FrameWait.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/Window.h"
#include "Platform/Sdl/SdlAudioDevice.h"
#include "Platform/Sdl/SdlPlatform.h"

namespace Zarnith
{
int WindowMode::Run(const LaunchOptions& options)
{
    Engine::RealClock clock;
    Engine::Application application(clock);
    Engine::SdlVideoOptions video;
    video.width = options.windowWidth;
    video.height = options.windowHeight;
    video.vsync = options.vsync;
    // The window comes back where the player left it, unless the command line says otherwise.
    const Preferences::StoredWindowGeometry stored = Preferences::WindowGeometry();
    if (!options.windowSizeGiven && stored.width && stored.height)
    {
        video.width = *stored.width;
        video.height = *stored.height;
    }
    video.x = stored.x;
    video.y = stored.y;
    video.keepOnDisplay = true;
    // Made before the platform that writes to it, so it outlives it.
    std::optional<Engine::InputLog> inputLog;
    if (!options.inputLog.empty())
        inputLog.emplace(options.inputLog.string());
    // The drivers and the sound device describe their probing on stderr: that goes to the log.
    std::optional<Engine::StderrRedirect> toLog(std::in_place, Engine::SessionLog::ActiveDescriptor());
    Engine::SdlPlatform platform(application, video);
    if (inputLog)
        platform.Input().SetLog(&*inputLog);
    application.GetService<Engine::Window>().SetFullscreen(Preferences::Fullscreen());
    // Closed before the application (and its mixer) goes; without a device the game runs silent.
    Engine::SdlAudioDevice audio(application.GetService<Engine::Mixer>());
    audio.Open();
    toLog.reset();
    // Links open in the browser only when someone can see it.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy")
        Engine::UrlOpener::SetMode(Engine::UrlOpener::Mode::Browser);
    GameBoot::Start(application, options);

    using Clock = std::chrono::steady_clock;
    const auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    FrameStatistics statistics;
    Clock::time_point previous = Clock::now();
    int frames = 0;
    bool firstShown = false;
    while (!application.IsQuitting())
    {
        const Clock::time_point begin = Clock::now();
        application.Step();
        platform.Backend().Present();
        if (options.reportFirstPresent && !firstShown)
        {
            firstShown = true;
            const auto shown = std::chrono::system_clock::now().time_since_epoch();
            std::printf("first present %lld ns\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count()));
            std::fflush(stdout);
        }
        if (options.frames > 0 && ++frames >= options.frames)
            application.Quit();
        if (!platform.Video().HasVsync())
            Engine::FrameWait::Until(begin, budget, [&platform] { return platform.Input().Poll(); });
        const Clock::time_point end = Clock::now();
        statistics.Add(std::chrono::duration<double>(end - previous).count());
        previous = end;
    }
    if (options.reportFrameTimes)
        std::printf("%s\n", statistics.Summary().c_str());
    return application.ExitCode();
}
} // namespace Zarnith
