#include "App/CommandLine.h"

#include <CLI/CLI.hpp>

namespace Zarnith
{
void CommandLine::DefineOptions(CLI::App& app, LaunchOptions& options)
{
    // Play.
    app.add_option("--level", options.level, "Play this level straight away, past the menus")->check(CLI::PositiveNumber);
    app.add_flag("--survival", [&options](std::int64_t) { options.level = 0; }, "Play survival straight away, past the menus");
    app.add_flag("--spiral", options.spiral, "Play the level in spiral mode");
    app.add_flag("--autoplay", options.autoplay, "The bot plays: it taps for you");
    app.add_option("--scene", options.scene, "Start in this scene")->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "Folder for the player's files (overrides ZARNITH_DATA_DIR)");
    // Without a window.
    app.add_flag("--headless", options.headless, "No window and no video: a manual clock drives the frames");
    app.add_option("--scenario", options.scenario, "With --headless: run this scenario file and print its JSON report (with --screenshot: draw it)")
        ->check(CLI::ExistingFile);
    app.add_option("--audio-out", options.audioOut, "With --headless: write what the mixer played to this WAV file");
    app.add_flag("--list-levels", options.listLevels, "Print the shipped levels as JSON and quit");
    app.add_option("--screenshot", options.screenshot, "Render offscreen, save the last frame to this PNG and quit");
    app.add_option("--frames", options.frames, "Number of frames to run (with --screenshot: default 60)")
        ->check(CLI::Range(1, 1000000));
    // The window.
    app.add_option("--window-width", options.windowWidth, "Window width in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--window-height", options.windowHeight, "Window height in pixels")->check(CLI::Range(64, 8192));
    app.add_flag("!--no-vsync", options.vsync, "Do not wait for the display between frames");
    app.add_flag("--fps", options.reportFrameTimes, "Print the frame rate and frame times when quitting");
    // Developer tools.
    app.add_flag("--compose-levels", options.composeLevels,
                 "Developer tool: compose every LevelNN.txt of the resources from its RhythmNN.txt");
}

void CommandLine::Validate(const CLI::App& app, LaunchOptions& options)
{
    options.play = options.play || app.count("--level") > 0 || app.count("--survival") > 0 || options.autoplay;
    if (!options.screenshot.empty() && options.screenshot.extension() != ".png")
        throw CLI::ValidationError("--screenshot", "the file must end in .png: " + options.screenshot.string());
    if (!options.scenario.empty() && !options.headless && options.screenshot.empty())
        throw CLI::ValidationError("--scenario", "runs only with --headless or --screenshot");
    if (options.spiral && options.level == 0)
        throw CLI::ValidationError("--spiral", "needs --level N (survival has no spiral mode)");
    if (options.headless && !options.screenshot.empty())
        throw CLI::ValidationError("--screenshot", "cannot be combined with --headless (nothing is drawn)");
    if (!options.audioOut.empty() && (!options.headless || options.audioOut.extension() != ".wav"))
        throw CLI::ValidationError("--audio-out", "needs --headless and a file ending in .wav: " + options.audioOut.string());
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv, LaunchOptions& options)
{
    CLI::App app{"Zarnith: a one-touch rhythm arcade game", "zarnith"};
    DefineOptions(app, options);
    try
    {
        app.parse(argc, argv);
        Validate(app, options);
    }
    catch (const CLI::ParseError& error)
    {
        return app.exit(error);
    }
    return std::nullopt;
}
} // namespace Zarnith
