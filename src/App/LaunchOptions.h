#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Levels/LevelFile.h"

namespace Zarnith
{
// What the command line asked for. CommandLine fills it; the modes read it.
struct LaunchOptions
{
    std::string scene = "Startup"; // a screen's scene opens the game on that screen
    std::filesystem::path screenshot; // empty: none
    int frames = 0;                   // 0: until quit (a window) or the mode's default
    std::vector<std::string> presses; // with --screenshot: buttons pressed in turn before the picture
    std::filesystem::path dataDir;    // empty: the default persistent-data folder
    std::filesystem::path audioOut;   // headless: the mixed sound as a WAV file (empty: none)
    bool headless = false;
    bool reportFrameTimes = false;
    bool reportFirstPresent = false; // print the system clock when the first frame was shown
    std::filesystem::path inputLog;  // a window: every press read, dated, with its frame (empty: none)
    bool vsync = true;
    int windowWidth = 540;
    int windowHeight = 960;
    bool windowSizeGiven = false; // on the command line: it wins over the remembered size
    bool composeLevels = false; // developer tool: LevelNN.txt from every RhythmNN.txt
    int level = 0;              // 0: survival
    bool play = false;          // --level or --survival: straight into play, past the menus
    bool spiral = false;
    std::filesystem::path levelFile;       // --level-file: play this file straight away (empty: none)
    std::optional<LevelFile> levelToPlay; // that file as read before the start
    bool autoplay = false;      // the bot plays
    std::filesystem::path scenario; // with --headless: run it and print its report
    bool listLevels = false;
    std::filesystem::path verify;   // with --headless: re-simulate this replay and check its claims
    std::filesystem::path replay;   // watch this replay
    std::string link;               // a zarnith:// link: watch the run it names, fetched from its server
    double frameRate = 0.0;         // --verify at this frame rate (0: the recording's)
    bool listReplays = false;
    std::string leaderboardServer; // "http://host:port" of zarnith-server (empty: the setting's)
    // "host[:port]" daytime servers to ask instead of the settings' list (--time-server, else
    // $ZARNITH_TIME_SERVERS, comma-separated; set and empty: none)
    std::optional<std::vector<std::string>> timeServers;
    bool developer = false;               // the developer's shortcuts
};
} // namespace Zarnith
