/*
 * Runs a scenario file through ScenarioRunner and prints its JSON report, with an optional audio
 * capture and screenshot. For a screenshot, ScreenshotOf supplies two callbacks: one creates an
 * offscreen display once the runner has an application, the other presents frames until the wanted
 * one and saves it. They write into variables owned by Run, which checks them after the runner
 * returns. Exceptions from parsing and running are turned into exit codes here.
 */
#include "App/ScenarioMode.h"

#include <cstdio>
#include <memory>

#include "App/GameBoot.h"
#include "App/LaunchOptions.h"
#include "Harnesses/ScenarioRunner.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Rendering/PngFile.h"
#include "Platform/Sdl/SdlPlatform.h"

namespace Zarnith
{
namespace
{
// Draws the run offscreen and saves its last frame, as --screenshot does for a plain start.
ScenarioRunner::FrameWatcher ScreenshotOf(const LaunchOptions& options, std::unique_ptr<Engine::SdlPlatform>& display,
                                          bool& saved)
{
    const int frames = options.frames > 0 ? options.frames : ScenarioMode::kScreenshotFrames;
    ScenarioRunner::FrameWatcher watcher;
    // The callbacks run after ScreenshotOf has returned, so display and saved are references to
    // the caller's variables, while the local frame count is copied into the second one.
    watcher.attach = [&options, &display](Engine::Application& application) {
        Engine::SdlVideoOptions video;
        video.width = options.windowWidth;
        video.height = options.windowHeight;
        video.vsync = false;
        video.offscreen = true;
        display = std::make_unique<Engine::SdlPlatform>(application, video);
    };
    // The frame index starts at 0. With frames = 60, frames 0 to 58 are presented and return true;
    // frame 59 is read back instead and returns false.
    watcher.afterFrame = [&options, &display, &saved, frames](long frame) {
        if (frame + 1 < frames)
        {
            display->Backend().Present();
            return true;
        }
        Engine::Image picture;
        if (!display->Backend().ReadPixels(picture))
            std::fprintf(stderr, "Cannot read the rendered frame back\n");
        else if (const Engine::WriteResult written = Engine::PngFile::Save(picture, options.screenshot); !written)
            std::fprintf(stderr, "Cannot save the screenshot %s: %s\n", options.screenshot.string().c_str(),
                         written.error.c_str());
        else
            saved = true;
        // Returned whether or not the save worked; the outcome travels through saved, which stays
        // false on failure.
        return false;
    };
    return watcher;
}
} // namespace

int ScenarioMode::Run(const LaunchOptions& options)
{
    // Declared outside the try block because it is printed after the handlers.
    ScenarioRunner::Json report;
    try
    {
        const Engine::ReadResult read = Engine::FileSystem::Default().Read(options.scenario, Scenario::kLimits.maxBytes);
        if (!read)
            throw ScenarioError("cannot read the scenario file: " + read.error);
        // An empty option leaves this unset, so the runner can tell "no folder given" from a path.
        std::optional<std::filesystem::path> dataDir;
        if (!options.dataDir.empty())
            dataDir = options.dataDir;
        ScenarioRunner runner(Scenario::Parse(read.data), dataDir);
        if (!options.audioOut.empty())
            runner.CaptureAudioTo(options.audioOut);
        // Both variables must outlive runner.Run(), because the watcher's callbacks hold
        // references to them.
        std::unique_ptr<Engine::SdlPlatform> display;
        bool saved = false;
        if (!options.screenshot.empty())
            runner.WatchFrames(ScreenshotOf(options, display, saved));
        report = runner.Run();
        // When a picture was asked for, a run that did not save one exits with 1 and prints no
        // report.
        if (!options.screenshot.empty() && !saved)
        {
            std::fprintf(stderr, "zarnith: the scenario ended before frame %d: no screenshot\n", options.frames);
            return 1;
        }
    }
    catch (const ScenarioError& error)
    {
        std::fprintf(stderr, "zarnith: %s: %s\n", options.scenario.string().c_str(), error.what());
        return kInvalidScenario;
    }
    catch (const ScenarioSceneError& error)
    {
        std::fprintf(stderr, "zarnith: %s\n", error.what());
        // A scene that cannot be built has its own code, so callers can tell it from an invalid
        // scenario.
        return GameBoot::kBuildFailedExitCode;
    }
    catch (const ScenarioAudioError& error)
    {
        std::fprintf(stderr, "zarnith: %s\n", error.what());
        return 1;
    }
    // Text that is not valid UTF-8 is written with replacement characters instead of making dump
    // throw.
    std::printf("%s\n", report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
    // The report is printed before this, so a failed save changes the exit code but not the
    // output.
    return report["saveFailures"].empty() ? 0 : kSaveFailed;
}
} // namespace Zarnith
