/*
 * Turns argv into a filled LaunchOptions, or into an exit code when the program should stop at
 * once. Parse builds a CLI11 app whose options write into the caller's struct, lets CLI11 check
 * each value on its own, then calls Validate for the rules that span several options or need the
 * environment. Both stages fail by throwing a CLI::ParseError, so one handler serves them.
 * Validate has to come after parsing, because it asks the app which options were really given.
 */
#include "App/CommandLine.h"

#include <cstdlib>
#include <string_view>

#include <CLI/CLI.hpp>

#include "Platform/Desktop/BuildInfo.h"
#include "Platform/Desktop/ManPage.h"
#include "Platform/Net/DaytimeClient.h"
#include "Platform/Net/Endpoint.h"
#include "Replays/ReplayLink.h"

namespace Zarnith
{
namespace
{
// Returns an empty string for a good server and the reason otherwise, as CLI11 expects of a
// validator. --time-server and the environment variable share it, so both accept the same texts.
std::string ServerProblem(const std::string& text)
{
    const auto endpoint = Moltrask::Net::Endpoint::Parse(text, Moltrask::Net::DaytimeClient::kPort);
    return endpoint.HasError() ? endpoint.Error() : std::string();
}

// "a,b" -> {"a", "b"}; an empty text is an empty list.
std::vector<std::string> SplitServers(std::string_view text)
{
    std::vector<std::string> servers;
    while (!text.empty())
    {
        const auto comma = text.find(',');
        servers.emplace_back(text.substr(0, comma));
        // The comma goes with its entry, so each round shortens the text. A doubled comma gives an
        // empty entry ("a,,b" becomes "a", "", "b"), but a trailing one gives none: "a," leaves an
        // empty text, which ends the loop.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return servers;
}
} // namespace

// CLI11 holds references to these fields and writes through them during app.parse, so options must
// outlive that call. A field whose option is absent keeps its default, and Validate relies on this
// when it reads an empty path or a zero as not given.
void CommandLine::DefineOptions(CLI::App& app, LaunchOptions& options)
{
    // Play.
    app.add_option("--level", options.level, "Play this level straight away, past the menus")->check(CLI::PositiveNumber);
    // Level 0 stands for survival and is also the field's default, so the value can't show that
    // --survival was given; Validate counts the option instead. PositiveNumber keeps --level from
    // taking 0.
    app.add_flag("--survival", [&options](std::int64_t) { options.level = 0; }, "Play survival straight away, past the menus");
    app.add_option("--level-file", options.levelFile,
                   "Play this level file straight away: a player's level (.zlevel) or a level text as the composers "
                   "write it; exit 2, touching nothing, for a file the game cannot play")
        ->type_name("FILE");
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
    app.add_option("--verify", options.verify,
                   "With --headless: play this replay again and check its claims (exit 0: it matches, 3: it does not)");
    app.add_option("--frame-rate", options.frameRate, "With --verify: simulate at this frame rate")
        ->check(CLI::Range(1.0, 1000.0));
    // Replays.
    app.add_option("--replay", options.replay, "Watch this replay (offscreen with --screenshot)");
    app.add_flag("--list-replays", options.listReplays, "Print the kept replays (the bests, then the recent runs) as JSON and quit");
    app.add_option("link", options.link,
                   "A zarnith://replay/HOST/RUNID link: fetch that run's replay from the zarnith-server at HOST and "
                   "watch it");
    app.add_option("--leaderboard-server", options.leaderboardServer,
                   "Submit runs with their replays to this zarnith-server (http://host:port) and show its leaderboards");
    app.add_option("--screenshot", options.screenshot, "Render offscreen, save the last frame to this PNG and quit");
    app.add_option("--frames", options.frames, "Number of frames to run (with --screenshot: default 60)")
        ->check(CLI::Range(1, 1000000));
    app.add_option("--press", options.presses,
                   "With --screenshot: press this button (object name or label) half a second after the last "
                   "press, the first after a second; repeatable, in order");
    // The window.
    app.add_option("--window-width", options.windowWidth, "Window width in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--window-height", options.windowHeight, "Window height in pixels")->check(CLI::Range(64, 8192));
    app.add_flag("!--no-vsync", options.vsync, "Do not wait for the display between frames");
    app.add_flag("--fps", options.reportFrameTimes, "Print the frame rate and frame times when quitting");
    app.add_option("--input-log", options.inputLog,
                   "Write one line per press read: the CLOCK_MONOTONIC ns it was dated at, its kind (pointer, key, "
                   "pad) and the frame that judged it");
    // Online.
    app.add_option_function<std::vector<std::string>>(
           "--time-server", [&options](const std::vector<std::string>& servers) { options.timeServers = servers; },
           "Ask this daytime server (HOST or HOST:PORT) for the date instead of the settings' list; repeatable, "
           "tried in order (default: $ZARNITH_TIME_SERVERS, comma-separated, when set)")
        ->check(CLI::Validator(ServerProblem, "HOST[:PORT]"));
    app.add_flag("--first-present-time", options.reportFirstPresent,
                 "Print the system clock (ns since the epoch) when the first frame was presented");
    // Developer tools.
    app.add_flag("--developer", options.developer, "Developer shortcuts: Left Control with Up or Down changes the login days");
    app.add_flag("--compose-levels", options.composeLevels,
                 "Developer tool: compose every LevelNN.txt of the resources from its RhythmNN.txt");
}

// Section 6 is the manual's section for games. Folders and variables are written out by hand here,
// so renaming one where it is read, such as ZARNITH_TIME_SERVERS in Validate, needs the same
// change in this text.
Engine::ManPage::Text CommandLine::ManPageText()
{
    return {"zarnith", 6, "a one-touch rhythm arcade game",
            "An eye sits at the centre of a square field; every tap, click or key turns it a quarter turn "
            "clockwise. Bonuses and enemies come from the four corners on the beat: let the bonuses into the "
            "eye's open side and keep the enemies out.\n\nWithout options the game opens its main menu in a "
            "window. Escape is the back key; F11 switches fullscreen.\n\nThe keys and pad buttons that tap, go back, "
            "pause and restart are chosen in Settings, Controls, and kept in the preferences as CONTROLS, readable "
            "text such as \"tap=A B pad:A; back=Escape pad:B; pause=Pause pad:Start; restart=R pad:RightStick\".",
            {{"Files",
              "$XDG_DATA_HOME/zarnith (else ~/.local/share/zarnith): the save, the replays and the local "
              "leaderboards.\n\n$XDG_CONFIG_HOME/zarnith (else ~/.config/zarnith): the preferences.\n\n"
              "$XDG_STATE_HOME/zarnith/logs (else ~/.local/state/zarnith/logs): one log per start, the last ten "
              "kept, and the report of a crash."},
             {"Environment",
              "ZARNITH_DATA_DIR: the folder for the player's files, as --data-dir.\n\nZARNITH_TIME_SERVERS: "
              "daytime servers, comma-separated, as --time-server."},
             {"See also", "zarnith-server(8)"}}};
}

// Throws at the first broken rule, so a run reports one problem. It also settles timeServers,
// windowSizeGiven and play, which are final only once this returns.
void CommandLine::Validate(const CLI::App& app, LaunchOptions& options)
{
    // The command line wins: after any --time-server the variable is ignored. Unset and empty
    // differ: unset leaves timeServers without a value, so the settings' list applies, while empty
    // gives an empty list and no server is asked.
    if (const char* servers = std::getenv("ZARNITH_TIME_SERVERS"); servers != nullptr && !options.timeServers)
    {
        // CLI11's own checks don't cover this text, so each entry is tested here, and one bad
        // entry refuses the start.
        options.timeServers = SplitServers(servers);
        for (const std::string& server : *options.timeServers)
            if (const std::string problem = ServerProblem(server); !problem.empty())
                throw CLI::ValidationError("ZARNITH_TIME_SERVERS", problem);
    }
    // Counted rather than compared with the defaults, so --window-width 540 still registers as a
    // choice although it equals the default.
    options.windowSizeGiven = app.count("--window-width") > 0 || app.count("--window-height") > 0;
    // --autoplay or --level-file alone is enough to skip the menus. With --autoplay and no level
    // named, level stays 0, so the bot plays survival.
    options.play = options.play || app.count("--level") > 0 || app.count("--survival") > 0 || options.autoplay ||
                   !options.levelFile.empty();
    if (!options.levelFile.empty() && (app.count("--level") > 0 || app.count("--survival") > 0))
        throw CLI::ValidationError("--level-file", "plays one level: leave out --level and --survival");
    if (!options.screenshot.empty() && options.screenshot.extension() != ".png")
        throw CLI::ValidationError("--screenshot", "the file must end in .png: " + options.screenshot.string());
    // Either option is enough here, and a later check refuses the two together, so a scenario that
    // passes has exactly one of them.
    if (!options.scenario.empty() && !options.headless && options.screenshot.empty())
        throw CLI::ValidationError("--scenario", "runs only with --headless or --screenshot");
    if (!options.verify.empty() && !options.headless)
        throw CLI::ValidationError("--verify", "runs only with --headless");
    // 0 means not given: the option's range starts at 1, so a typed value is above 0.
    if (options.frameRate > 0.0 && options.verify.empty())
        throw CLI::ValidationError("--frame-rate", "needs --verify");
    if (!options.replay.empty() && options.headless)
        throw CLI::ValidationError("--replay", "is watched in a window or with --screenshot; use --headless --verify to check it");
    if (!options.link.empty())
    {
        // Parsed only to refuse a malformed link before any mode starts; the result is dropped and
        // options.link keeps the text.
        if (const auto link = ReplayLink::Parse(options.link); link.HasError())
            throw CLI::ValidationError("link", link.Error());
        if (!options.replay.empty() || options.headless)
            throw CLI::ValidationError("link", "is watched in a window or with --screenshot, without --replay or --headless");
    }
    // --level 3 --spiral passes, while --spiral alone or with --survival leaves level at 0 and is
    // refused. A level file passes although level is still 0.
    if (options.spiral && options.level == 0 && options.levelFile.empty())
        throw CLI::ValidationError("--spiral", "needs --level N (survival has no spiral mode)");
    if (!options.presses.empty() && options.screenshot.empty())
        throw CLI::ValidationError("--press", "needs --screenshot");
    if (options.headless && !options.screenshot.empty())
        throw CLI::ValidationError("--screenshot", "cannot be combined with --headless (nothing is drawn)");
    if (!options.audioOut.empty() && (!options.headless || options.audioOut.extension() != ".wav"))
        throw CLI::ValidationError("--audio-out", "needs --headless and a file ending in .wav: " + options.audioOut.string());
}

// Returns nullopt to go on. A returned 0 still means leave, as after --help, so callers must test
// for a value, not for a nonzero code.
std::optional<int> CommandLine::Parse(int argc, const char* const* argv, LaunchOptions& options)
{
    CLI::App app{"Zarnith: a one-touch rhythm arcade game", "zarnith"};
    app.set_version_flag("--version", Engine::BuildInfo::VersionLine("zarnith"), "Print the version and quit");
    DefineOptions(app, options);
    Engine::ManPage::AddFlag(app, ManPageText());
    try
    {
        app.parse(argc, argv);
        Validate(app, options);
    }
    catch (const CLI::ParseError& error)
    {
        // CLI11 throws help and version requests as ParseErrors too, which also skips Validate.
        // For those exit prints the text and returns 0; for a real error it prints the message and
        // returns a nonzero code.
        return app.exit(error);
    }
    return std::nullopt;
}
} // namespace Zarnith
