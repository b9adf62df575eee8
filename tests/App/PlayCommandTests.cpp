/*
 * Runs the game's command line as a child process and checks its exit codes, its JSON on stdout,
 * its messages on stderr and the files it leaves. Most tests write a scenario to the temporary
 * folder, start the game on it, parse the report and remove what they made. The exit codes
 * expected here are 0 for a good run, 1 for an unwritable recording, 2 for refused input, 3 for
 * failed saves and 4 for a scene that cannot be built. Where a run could block or go on for hours,
 * it is given a signal that ends it.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Support/ChildProcess.h"

namespace
{
namespace fs = std::filesystem;

using CommandResult = TestSupport::ProcessResult;
using TestSupport::RunGame;

fs::path WriteScenario(const std::string& name, const std::string& text)
{
    // The process id keeps test programs running side by side off each other's files. Within one
    // process the name must differ, or a later scenario overwrites an earlier one. The caller
    // removes the file.
    const fs::path path = fs::temp_directory_path() / ("zarnith-" + name + "-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // game is started on it.
    std::ofstream(path) << text;
    return path;
}
} // namespace

TEST(PlayCommand, ListLevelsPrintsEveryShippedLevel)
{
    const CommandResult result = RunGame("--list-levels");
    // Stops here on failure, because parsing empty or broken output would throw and hide the
    // message on stderr.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json levels = nlohmann::json::parse(result.out);
    ASSERT_TRUE(levels.is_array());
    ASSERT_GE(levels.size(), 24u);
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        // Ids count from 1 in list order: the entry at index 0 has id 1, the one at index 23 has
        // id 24.
        EXPECT_EQ(levels[i]["id"], static_cast<int>(i) + 1);
        EXPECT_FALSE(levels[i]["description"].get<std::string>().empty());
        EXPECT_GT(levels[i]["secondsPerInterval"].get<double>(), 0.0);
    }
    // The comparison is exact. A float 0.6 widened to double is about 0.6000000238 and would fail
    // it.
    EXPECT_EQ(levels[0]["secondsPerInterval"], 0.6); // written as designed, not as a float's expansion
}

TEST(PlayCommand, ScenarioRunsPrintOneReportAndInvalidOnesExitWithTwo)
{
    const fs::path valid = WriteScenario("valid", R"({"mode": "Level", "levelId": 1, "autoplay": true, "seed": 2})");
    const CommandResult run = RunGame("--headless --scenario " + valid.string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["result"], "LevelCompleted");
    for (const char* field : {"result", "phase", "endTime", "score", "stats", "events", "errors", "dataDir"})
        EXPECT_TRUE(report.contains(field)) << field;

    // Only the field "speed" is unknown here; mode and level are those of the valid scenario, so
    // the refusal can be put down to that field.
    const fs::path invalid = WriteScenario("invalid", R"({"mode": "Level", "levelId": 1, "speed": 2})");
    const CommandResult refused = RunGame("--headless --scenario " + invalid.string());
    EXPECT_EQ(refused.exitCode, 2);
    // A refused scenario leaves stdout empty, so a reader of stdout gets a whole report or
    // nothing.
    EXPECT_TRUE(refused.out.empty()) << refused.out;
    EXPECT_NE(refused.err.find("unknown field \"speed\""), std::string::npos) << refused.err;
    fs::remove(valid);
    fs::remove(invalid);
}

// With a data folder of its own the run keeps its save there, and leaves the sound choice found.
TEST(PlayCommand, AScenarioWithADataFolderSavesThere)
{
    const fs::path folder = fs::temp_directory_path() / ("zarnith-play-data-" + std::to_string(::getpid()));
    // A process id can come round again, so a folder left by an earlier, broken-off test run is
    // cleared first.
    fs::remove_all(folder);
    const fs::path scenario = WriteScenario("saved", R"({"mode": "Level", "levelId": 2, "autoplay": true})");
    const CommandResult run = RunGame("--headless --scenario " + scenario.string() + " --data-dir " + folder.string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["dataDir"], folder.string());
    EXPECT_TRUE(fs::exists(folder / "Save"));
    std::ifstream preferences(folder / "config" / "preferences.json");
    const std::string stored((std::istreambuf_iterator<char>(preferences)), std::istreambuf_iterator<char>());
    // A run without a player must not leave the sound switched off in the stored preferences. If
    // no preferences were written, the text read is empty and the check holds as well.
    EXPECT_EQ(stored.find("\"AUDIO\": 0"), std::string::npos) << stored;
    fs::remove_all(folder);
    fs::remove(scenario);
}

// --audio-out records a scenario from its t = 0 to its end, and without a scenario still records
// the plain headless frames; a file that cannot be written fails the run.
TEST(PlayCommand, AudioOutWritesTheMixerAsAWavFile)
{
    // Reads the format fields of a WAV file at their fixed places. A missing, short or non-RIFF
    // file gives zeros, so the expectations fail without reading past the end.
    const auto header = [](const fs::path& wav) {
        std::ifstream stream(wav, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        struct
        {
            int channels = 0, rate = 0, bits = 0;
            double seconds = 0.0;
        } format;
        if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0)
            return format;
        // The fields are little-endian. A rate of 48000 is 0xBB80, stored as 80 BB 00 00: the low
        // half gives 0x80 | 0xBB << 8 and the high half 0. Without the casts a byte such as 0x80
        // could be taken as negative and spoil the upper bits.
        const auto u16 = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8; };
        format.channels = u16(22);
        format.rate = u16(24) | u16(26) << 16;
        format.bits = u16(34);
        // What follows the 44-byte header is counted as samples of two bytes. Two channels at
        // 48000 make 192000 bytes a second, so 384000 bytes after the header are 2 seconds.
        format.seconds = static_cast<double>(bytes.size() - 44) / (format.channels * 2.0 * format.rate);
        return format;
    };
    const fs::path scenario = WriteScenario("audio", R"({"mode": "Level", "levelId": 1, "autoplay": true, "seed": 2})");
    const fs::path wav = fs::temp_directory_path() / ("zarnith-audio-" + std::to_string(::getpid()) + ".wav");
    const CommandResult run = RunGame("--headless --scenario " + scenario.string() + " --audio-out " + wav.string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    const auto recorded = header(wav);
    EXPECT_EQ(recorded.channels, 2);
    EXPECT_EQ(recorded.rate, 48000);
    EXPECT_EQ(recorded.bits, 16);
    // The recording must last as long as the game's own clock ran, within 0.05 s, which is 2400
    // sample frames at this rate.
    EXPECT_NEAR(recorded.seconds, report["endTime"].get<double>(), 0.05);

    const CommandResult frames = RunGame("--headless --frames 30 --audio-out " + wav.string());
    ASSERT_EQ(frames.exitCode, 0) << frames.err;
    EXPECT_EQ(header(wav).rate, 48000);

    // A plain file stands where the folder would be.
    const fs::path blocker = fs::temp_directory_path() / ("zarnith-audio-blocker-" + std::to_string(::getpid()));
    // A path below a plain file cannot be opened whatever rights the user has, so this works for
    // root too, where a read-only folder would not.
    std::ofstream(blocker) << "x";
    const fs::path unwritable = blocker / "run.wav";
    const CommandResult failed = RunGame("--headless --scenario " + scenario.string() + " --audio-out " + unwritable.string());
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find(unwritable.string()), std::string::npos) << failed.err;
    fs::remove(wav);
    fs::remove(blocker);
    fs::remove(scenario);
}

// However a scenario run ends, killed at once or asked to stop, the player's preferences in its
// data folder are byte for byte what they were.
TEST(PlayCommand, AScenarioRunEndedBySignalLeavesThePreferencesAsTheyWere)
{
    // Ten hours of play, 36000 s, so that the run is still going when the signal reaches it.
    const fs::path scenario =
        WriteScenario("endless", R"({"mode": "Survival", "autoplay": true, "maxSeconds": 36000, "seed": 3})");
    // SIGKILL cannot be caught, so no code of the game runs after it and the preferences must
    // already be right on disk. The other two can be handled, which gives the run time to report
    // and save.
    const struct
    {
        int signal;
        bool reports; // a clean end prints the report of the run so far
    } cases[] = {{SIGKILL, false}, {SIGTERM, true}, {SIGINT, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.signal);
        const fs::path folder = fs::temp_directory_path() / ("zarnith-play-signal-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "config");
        const std::string preferences = "{\n  \"AUDIO\": 1,\n  \"VOLUME\": 0.5\n}\n";
        std::ofstream(folder / "config" / "preferences.json") << preferences;

        const CommandResult run = RunGame("--headless --scenario " + scenario.string() + " --data-dir " + folder.string(),
                                          {c.signal, 700});
        std::ifstream stored(folder / "config" / "preferences.json");
        // Compares the text byte for byte, so even rewriting the same values with other spacing
        // would fail.
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>()), preferences);
        if (c.reports)
        {
            // Signal 0 means that the process left by its own exit and was not ended by the signal
            // it received.
            EXPECT_EQ(run.signal, 0) << "the run ended by itself";
            ASSERT_FALSE(run.out.empty()) << run.err;
            const nlohmann::json report = nlohmann::json::parse(run.out);
            EXPECT_EQ(report["result"], "InProgress");
            EXPECT_TRUE(report["saveFailures"].empty());
            EXPECT_TRUE(fs::exists(folder / "Save")) << "what was pending is saved";
        }
        else
            EXPECT_EQ(run.signal, SIGKILL);
        fs::remove_all(folder);
    }
    fs::remove(scenario);
}

// Saves that cannot be written leave the run going; the report names them and the exit code says so.
TEST(PlayCommand, AScenarioWhoseSavesFailExitsWithItsOwnCode)
{
    const fs::path folder = fs::temp_directory_path() / ("zarnith-play-unsaved-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // A folder under that name makes opening the file for writing fail, again whatever rights the
    // user has.
    fs::create_directories(folder / "Save.tmp"); // where every save is first written
    const fs::path scenario = WriteScenario("unsaved", R"({"mode": "Level", "levelId": 1, "autoplay": true})");
    const CommandResult run = RunGame("--headless --scenario " + scenario.string() + " --data-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 3) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["result"], "LevelCompleted") << "the run itself goes on";
    ASSERT_FALSE(report["saveFailures"].empty());
    EXPECT_NE(report["saveFailures"][0].get<std::string>().find("Save.tmp"), std::string::npos) << report["saveFailures"];

    // Without a scenario the failure is looked for on stderr instead of in a report; the exit code
    // is the same.
    const CommandResult plain = RunGame("--headless --level 1 --autoplay --frames 300 --data-dir " + folder.string());
    EXPECT_EQ(plain.exitCode, 3);
    EXPECT_NE(plain.err.find("saves failed"), std::string::npos) << plain.err;
    fs::remove_all(folder);
    fs::remove(scenario);
}

// Broken or missing designer data: the error screen in a window, and runs without a player end
// with the build-failure exit code and a message naming the file.
TEST(PlayCommand, ASceneThatCannotBeBuiltEndsTheRunNamingTheFile)
{
    const fs::path assets = fs::temp_directory_path() / ("zarnith-play-broken-" + std::to_string(::getpid()));
    const fs::path scenario = WriteScenario("broken", R"({"mode": "Level", "levelId": 1, "autoplay": true})");
    const struct
    {
        const char* name;
        const char* file;
        const char* content; // null: the file is missing
    } damages[] = {{"missing cryptography", "Cryptography.json", nullptr},
                   {"invalid settings", "GameSettings.json", "{ \"ScoreSystem\": "}};
    for (const auto& damage : damages)
    {
        SCOPED_TRACE(damage.name);
        fs::remove_all(assets);
        // Starts from a fresh copy for each damage, so the file removed in the first case is back
        // in the second and just one file is at fault.
        fs::copy(fs::path(ZARNITH_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
        const fs::path file = assets / "Resources" / damage.file;
        if (damage.content == nullptr)
            fs::remove(file);
        else
            std::ofstream(file) << damage.content;
        // The picture lies inside the copied assets, which are cleared for each damage, so one
        // left by the case before cannot satisfy the check below.
        const fs::path picture = assets / "error.png";
        // The list needs elements of one type, hence the explicit std::string around the last one.
        // Of the three runs, the second is the one that draws a picture.
        for (const std::string& arguments :
             {"--headless --scenario " + scenario.string(), "--screenshot " + picture.string() + " --frames 120",
              std::string("--headless --frames 120")})
        {
            SCOPED_TRACE(arguments);
            std::vector<std::string> argv{ZARNITH_BINARY_DIR "/zarnith"};
            for (std::string& word : TestSupport::SplitArguments(arguments))
                argv.push_back(std::move(word));
            // The environment points the game at the damaged copy. The offscreen and dummy drivers
            // let the windowed run work without a display or sound device.
            const CommandResult run = TestSupport::RunProcess(
                argv, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ZARNITH_ASSETS_DIR=" + assets.string()});
            EXPECT_EQ(run.exitCode, 4);
            EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
        }
        EXPECT_TRUE(fs::exists(picture)) << "the screenshot shows the error screen";
    }
    fs::remove_all(assets);
    fs::remove(scenario);
}

// What should be a file but is a FIFO or a device, or a list that would take hours, is refused at
// once with the reason; a FIFO in place of the preferences is left alone and the run goes on.
TEST(PlayCommand, WhatIsNoRegularFileIsRefusedAtOnce)
{
    const Engine::TemporaryFolder folder("zarnith-files-test-");
    const fs::path fifo = folder.Path() / "fifo";
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here.
    // /dev/zero can be opened but has no end. The game therefore has to look at the kind of file
    // before it reads.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    nlohmann::json servers = nlohmann::json::array();
    // Gives 10000 different addresses, with ports 1000 to 10999, far above the limit of 16 named
    // in the expected message.
    for (int i = 0; i < 10000; ++i)
        servers.push_back("127.0.0.1:" + std::to_string(1000 + i % 60000));
    const fs::path zeroLevel =
        WriteScenario("zero-level", R"({"mode": "Level", "level": {"file": "/dev/zero", "secondsPerInterval": 0.5}})");
    // The first raw string stops inside the quotes of the "file" value and the second closes them,
    // so the path of the FIFO becomes that value.
    const fs::path fifoLevel = WriteScenario(
        "fifo-level", R"({"mode": "Level", "level": {"file": ")" + fifo.string() + R"(", "secondsPerInterval": 0.5}})");
    const fs::path manyServers =
        WriteScenario("many-servers", nlohmann::json{{"mode", "Survival"}, {"taps", {0.5}}, {"timeServers", servers}}.dump());
    const struct
    {
        std::string arguments;
        const char* message;
    } cases[] = {
        {"--headless --scenario " + fifo.string(), "is not a regular file"},
        {"--headless --verify /dev/zero", "is not a regular file"},
        {"--headless --verify " + fifo.string(), "is not a regular file"},
        {"--headless --scenario " + zeroLevel.string(), "is not a regular file"},
        {"--headless --scenario " + fifoLevel.string(), "is not a regular file"},
        {"--headless --scenario " + manyServers.string(), "at most 16 servers"},
    };
    for (const auto& c : cases)
    {
        // The signal is a time limit: a run that blocks is killed and fails its case instead of
        // holding up the tests.
        const CommandResult run = RunGame(c.arguments, {SIGKILL, 20000});
        EXPECT_EQ(run.exitCode, 2) << c.arguments << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data / "config");
    ASSERT_EQ(mkfifo((data / "config" / "preferences.json").c_str(), 0600), 0);
    const fs::path level = WriteScenario("plain-level", R"({"mode": "Level", "levelId": 1, "autoplay": true})");
    const CommandResult run = RunGame("--headless --scenario " + level.string() + " --data-dir " + data.string(), {SIGKILL, 20000});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Asking for the status does not open the FIFO, so the test cannot block here. Preferences
    // saved by renaming a new file into place would have turned it into a regular file.
    EXPECT_EQ(fs::status(data / "config" / "preferences.json").type(), fs::file_type::fifo);
    for (const fs::path& scenario : {zeroLevel, fifoLevel, manyServers, level})
        fs::remove(scenario);
}

// A damaged save is handled headless as in the window: a flipped byte restores the backup, and
// with the backup damaged too the player is told once where both files were kept.
TEST(PlayCommand, ADamagedSaveIsReportedHeadlessAsOnScreen)
{
    const Engine::TemporaryFolder folder("zarnith-damage-test-");
    const fs::path data = folder.Path() / "data";
    const fs::path level = WriteScenario("damage-level", R"({"mode": "Level", "levelId": 1, "autoplay": true})");
    const fs::path game = WriteScenario("damage-game", R"({"mode": "Game", "maxSeconds": 5})");
    // Returns a value, so it cannot use the ASSERT macros, which return nothing. Output that is
    // not JSON gives a discarded value instead of an exception, and the callers catch that with
    // is_object.
    const auto play = [&](const fs::path& scenario) {
        const CommandResult run = RunGame("--headless --scenario " + scenario.string() + " --data-dir " + data.string(), {SIGKILL, 30000});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return nlohmann::json::parse(run.out, nullptr, false);
    };
    // The first run makes the save and the backup that the steps below damage.
    ASSERT_TRUE(play(level).is_object());
    const auto flip = [](const fs::path& file) {
        std::string bytes = *Engine::FileSystem::Default().ReadAll(file);
        // Byte 200 exists only in a file of at least 201 bytes; a shorter one ends the helper
        // before the access.
        ASSERT_GT(bytes.size(), 200u);
        // XOR with 0xff turns over all eight bits, so the byte is sure to change while the file
        // keeps its length.
        bytes[200] = static_cast<char>(bytes[200] ^ 0xff);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    flip(data / "Save");
    const nlohmann::json restored = play(level);
    ASSERT_TRUE(restored.is_object());
    EXPECT_NE(restored["errors"].dump().find("Loaded State from the backup"), std::string::npos) << restored["errors"];
    EXPECT_EQ(restored["pendingErrors"].dump().find("Progress not read"), std::string::npos) << restored["pendingErrors"];

    // The run before has to have written a good save again, since turning the same byte over twice
    // would restore it.
    flip(data / "Save");
    flip(data / "Save.bak");
    const nlohmann::json lost = play(game);
    ASSERT_TRUE(lost.is_object());
    // The Level run above was checked for pending errors; this Game run is checked for errors
    // shown to the player. The count must be right before entry 0 is read.
    ASSERT_EQ(lost["shownErrors"].size(), 1u) << lost["shownErrors"];
    EXPECT_EQ(lost["shownErrors"][0]["title"], "Progress not read");
    const std::string message = lost["shownErrors"][0]["message"];
    // The numbers count the damaged copies kept under each name. Save was damaged once before, so
    // this copy is the second, while Save.bak is damaged here for the first time.
    for (const char* kept : {"Save.damaged-2", "Save.bak.damaged-1"})
    {
        EXPECT_NE(message.find((data / kept).string()), std::string::npos) << message;
        EXPECT_TRUE(fs::exists(data / kept)) << kept;
    }
    EXPECT_TRUE(play(game)["shownErrors"].empty()); // once
    fs::remove(level);
    fs::remove(game);
}
