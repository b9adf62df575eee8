#pragma once
#include <filesystem>
#include <string>

namespace Zarnith
{
// What the command line asked for. CommandLine fills it; the modes read it.
struct LaunchOptions
{
    std::string scene = "Startup"; // a screen's scene opens the game on that screen
    std::filesystem::path screenshot; // empty: none
    int frames = 0;                   // 0: until quit (a window) or the mode's default
    std::filesystem::path dataDir;    // empty: the default persistent-data folder
    std::filesystem::path audioOut;   // headless: the mixed sound as a WAV file (empty: none)
    bool headless = false;
    bool reportFrameTimes = false;
    bool vsync = true;
    int windowWidth = 540;
    int windowHeight = 960;
    bool composeLevels = false; // developer tool: LevelNN.txt from every RhythmNN.txt
    int level = 0;              // 0: survival
    bool play = false;          // --level or --survival: straight into play, past the menus
    bool spiral = false;
    bool autoplay = false;      // the bot plays
    std::filesystem::path scenario; // with --headless: run it and print its report
    bool listLevels = false;
};
} // namespace Zarnith
