#pragma once
#include <memory>

#include "App/IAppMode.h"
#include "App/LaunchOptions.h"

namespace Zarnith
{
// Chooses the mode the options ask for and runs it. Without a display, a windowed start falls
// back to the offscreen driver and saves what it would have shown.
class GameApp
{
public:
    static constexpr int kScreenshotFrames = 60;
    static constexpr int kAttractFrames = 900; // fifteen seconds of the bot playing
    static constexpr int kLevelFileExitCode = 2; // --level-file names a file the game cannot play

    static int Run(LaunchOptions options);
    static std::unique_ptr<IAppMode> SelectMode(LaunchOptions& options);
    // A start that shows the game (a window, a picture), not a tool's run that prints a report:
    // it keeps a log and reports a crash.
    static bool IsPlayerStart(const LaunchOptions& options);
};
} // namespace Zarnith
