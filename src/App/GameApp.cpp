/*
 * Turns the parsed options into one running mode and a process exit code. Run reads a level file
 * first, then applies the folders, opens a session for a player's start and lets SelectMode pick
 * the mode. SelectMode may change the options, and the mode runs with those changes because both
 * work on the same object.
 */
#include "App/GameApp.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "App/ComposeLevelsMode.h"
#include "App/GameBoot.h"
#include "App/HeadlessMode.h"
#include "App/LevelFileOption.h"
#include "App/ListLevelsMode.h"
#include "App/QuitSignals.h"
#include "App/ListReplaysMode.h"
#include "App/PlayerSession.h"
#include "App/ReplayLinkMode.h"
#include "App/ReplayWatchMode.h"
#include "App/VerifyMode.h"
#include "App/ScenarioMode.h"
#include "App/ScreenshotMode.h"
#include "App/WindowMode.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Sdl/SdlVideo.h"

namespace Zarnith
{
// The first match wins, so the order matters: --verify and --scenario come with --headless or
// --screenshot, and --replay or a link may come with --screenshot. Tested later, they would be
// taken for a plain headless run or picture.
std::unique_ptr<IAppMode> GameApp::SelectMode(LaunchOptions& options)
{
    if (options.composeLevels)
        return std::make_unique<ComposeLevelsMode>();
    if (options.listLevels)
        return std::make_unique<ListLevelsMode>();
    if (options.listReplays)
        return std::make_unique<ListReplaysMode>();
    if (!options.verify.empty())
        return std::make_unique<VerifyMode>();
    if (!options.replay.empty())
        return std::make_unique<ReplayWatchMode>();
    if (!options.link.empty())
        return std::make_unique<ReplayLinkMode>();
    if (!options.scenario.empty())
        return std::make_unique<ScenarioMode>();
    if (options.headless)
        return std::make_unique<HeadlessMode>();
    if (!options.screenshot.empty())
        return std::make_unique<ScreenshotMode>(options.screenshot,
                                                options.frames > 0 ? options.frames : kScreenshotFrames);
    if (!Engine::SdlVideo::HasDisplay())
    {
        // Needs the folders already applied, which Run does before selecting.
        const std::filesystem::path path = Engine::Paths::PersistentDataFolder() / "attract.png";
        std::printf("No display found (DISPLAY and WAYLAND_DISPLAY are unset): the bot plays offscreen.\n");
        options.autoplay = true;
        options.play = true;
        // A piped stdout is buffered, so without this the notice could appear only after all the
        // frames.
        std::fflush(stdout);
        return std::make_unique<ScreenshotMode>(path, options.frames > 0 ? options.frames : kAttractFrames);
    }
    return std::make_unique<WindowMode>();
}

// verify needs no test, as Validate demands --headless with it; scenario does, since it can come
// with --screenshot instead.
bool GameApp::IsPlayerStart(const LaunchOptions& options)
{
    return !options.headless && options.scenario.empty() && !options.listLevels && !options.listReplays &&
           !options.composeLevels;
}

int GameApp::Run(LaunchOptions options)
{
    try
    {
        QuitSignals::Install();
        if (!options.levelFile.empty())
        {
            // Before anything starts or writes: a file the game cannot play ends here.
            try
            {
                options.levelToPlay = LevelFileOption::Read(options.levelFile);
            }
            catch (const LevelFileError& error)
            {
                std::fprintf(stderr, "zarnith: --level-file %s: %s\n", options.levelFile.string().c_str(), error.what());
                return kLevelFileExitCode;
            }
        }
        GameBoot::ApplyFolders(options);
        // Declared outside the if so that the session outlives the mode, which is destroyed at the
        // end of the return expression.
        std::optional<PlayerSession> session;
        if (IsPlayerStart(options))
            session.emplace();
        return SelectMode(options)->Run(options);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "zarnith: %s\n", error.what());
        return 1;
    }
}
} // namespace Zarnith
