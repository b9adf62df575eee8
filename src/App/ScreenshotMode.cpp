/*
 * Steps the game a set number of frames on a manual clock, pressing named buttons on the way, and
 * writes the last frame to a PNG. Game time comes from the clock alone, while the real clock
 * serves just the frame statistics. The presses decide the shortest run, so the picture comes
 * after the last one has settled. A failed press, readback or save ends the run with a non-zero
 * code.
 */
#include "App/ScreenshotMode.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "App/FrameStatistics.h"
#include "App/GameBoot.h"
#include "App/LaunchOptions.h"
#include "Harnesses/ScreenDriver.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Rendering/PngFile.h"
#include "Platform/Sdl/SdlPlatform.h"

namespace Zarnith
{
int ScreenshotMode::Run(const LaunchOptions& options)
{
    Engine::ManualClock clock;
    Engine::Application application(clock);
    Engine::SdlVideoOptions video;
    video.width = options.windowWidth;
    video.height = options.windowHeight;
    video.vsync = false;
    video.offscreen = true;
    Engine::SdlPlatform platform(application, video);
    GameBoot::Start(application, options);
    ScreenDriver buttons(application);
    // Each press is given time to finish its animation before the next and before the picture.
    const auto pressFrame = [](std::size_t index) { return kFirstPressFrame + static_cast<int>(index) * kPressFrames; };
    // Passing the number of presses gives the slot after the last one. Two presses fall on frames
    // 60 and 90, that slot is 120, and the run lasts at least 165 frames; a larger m_frames wins.
    const int frames = options.presses.empty() ? m_frames
                                               : std::max(m_frames, pressFrame(options.presses.size()) + kSettleFrames);

    // Frame time here is the work of a frame: update, drawing and presenting (where SDL rasterises),
    // with nothing to wait for. The last frame is read back before it is presented.
    FrameStatistics statistics(static_cast<std::size_t>(frames));
    Engine::Image picture;
    bool captured = false;
    for (int frame = 0; frame < frames && !application.IsQuitting(); ++frame)
    {
        // Presses happen before the step, so the same frame's update can already react to them.
        for (std::size_t i = 0; i < options.presses.size(); ++i)
            if (frame == pressFrame(i) && !buttons.Press(options.presses[i]))
            {
                std::fprintf(stderr, "No button \"%s\" on screen at frame %d\n", options.presses[i].c_str(), frame);
                return 2;
            }
        const auto begin = std::chrono::steady_clock::now();
        // The first frame runs at time zero, so 60 frames cover 59 intervals of game time.
        if (frame > 0)
            clock.Advance(kFrameSeconds);
        application.Step();
        // Worked out after the step because the step itself may ask to quit, which makes this the
        // last frame and the one to capture.
        const bool last = frame + 1 == frames || application.IsQuitting();
        if (last)
            captured = platform.Backend().ReadPixels(picture);
        platform.Backend().Present();
        statistics.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    // Also reached when the loop body never ran, as with a frame count of zero.
    if (!captured)
    {
        std::fprintf(stderr, "Cannot read the rendered frame back\n");
        return 1;
    }
    const Engine::WriteResult saved = Engine::PngFile::Save(picture, m_path);
    if (!saved)
    {
        std::fprintf(stderr, "Cannot save the screenshot %s: %s\n", m_path.string().c_str(), saved.error.c_str());
        return 1;
    }
    std::printf("Screenshot saved: %s (%dx%d, %d frames)\n", m_path.string().c_str(), picture.width, picture.height,
                static_cast<int>(statistics.Count()));
    if (options.reportFrameTimes)
        std::printf("%s\n", statistics.Summary().c_str());
    // Checked after saving, so the picture is still written when a scene failed to build; the
    // failure code then takes the place of the application's own.
    if (const auto& failure = GameBoot::BuildFailure())
    {
        std::fprintf(stderr, "zarnith: %s\n", failure->c_str());
        return GameBoot::kBuildFailedExitCode;
    }
    return application.ExitCode();
}
} // namespace Zarnith
