/*
 * Runs the built game as a separate process and checks what a caller sees: exit code, standard
 * output, standard error and the files left behind. RunGame passes a command line to the shell and
 * collects the results, and WriteScenario makes the JSON files that the scenario runs read.
 * Reports are parsed from standard output alone, so any other text printed there breaks the
 * parsing.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace
{
namespace fs = std::filesystem;

struct CommandResult
{
    // Stays -1 when the pipe cannot be opened, and is -1 too when the process did not exit
    // normally.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the game binary headless; stdout and stderr apart, since stdout carries the reports.
CommandResult RunGame(const std::string& arguments)
{
    // The process id keeps test processes that run at the same time from sharing a file.
    const fs::path errors = fs::temp_directory_path() / ("zarnith-play-stderr-" + std::to_string(::getpid()));
    // The shell splits this string, so an argument with spaces would need its own quotes.
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " ZARNITH_BINARY_DIR "/zarnith " +
                                arguments + " 2>" + errors.string();
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    std::size_t read = 0;
    // Output is read to its end before pclose, which waits for the process; a game still writing
    // to a full pipe would never finish. Standard error goes to a file, so only one stream needs
    // draining.
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.out.append(buffer, read);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The file is read after the process has ended, when all its errors have been written.
    std::ifstream stream(errors);
    result.err.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    fs::remove(errors);
    return result;
}

fs::path WriteScenario(const std::string& name, const std::string& text)
{
    const fs::path path = fs::temp_directory_path() / ("zarnith-" + name + "-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // game opens it.
    std::ofstream(path) << text;
    return path;
}
} // namespace

TEST(PlayCommand, ListLevelsPrintsEveryShippedLevel)
{
    const CommandResult result = RunGame("--list-levels");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json levels = nlohmann::json::parse(result.out);
    ASSERT_TRUE(levels.is_array());
    ASSERT_GE(levels.size(), 24u);
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        // The ids run from 1 without gaps, in the order listed.
        EXPECT_EQ(levels[i]["id"], static_cast<int>(i) + 1);
        EXPECT_FALSE(levels[i]["description"].get<std::string>().empty());
        EXPECT_GT(levels[i]["secondsPerInterval"].get<double>(), 0.0);
    }
    // A float's 0.6 widened to double is about 0.60000002 and would not equal this value.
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

    // The same kind of scenario with one unknown field: it must be refused with the field named on
    // standard error and nothing on standard output.
    const fs::path invalid = WriteScenario("invalid", R"({"mode": "Level", "levelId": 1, "speed": 2})");
    const CommandResult refused = RunGame("--headless --scenario " + invalid.string());
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.out.empty()) << refused.out;
    EXPECT_NE(refused.err.find("unknown field \"speed\""), std::string::npos) << refused.err;
    fs::remove(valid);
    fs::remove(invalid);
}

// With a data folder of its own the run keeps its save there, and leaves the sound choice found.
TEST(PlayCommand, AScenarioWithADataFolderSavesThere)
{
    const fs::path folder = fs::temp_directory_path() / ("zarnith-play-data-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, so the save found below
    // comes from this run.
    fs::remove_all(folder);
    const fs::path scenario = WriteScenario("saved", R"({"mode": "Level", "levelId": 2, "autoplay": true})");
    const CommandResult run = RunGame("--headless --scenario " + scenario.string() + " --data-dir " + folder.string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["dataDir"], folder.string());
    EXPECT_TRUE(fs::exists(folder / "Save"));
    std::ifstream preferences(folder / "config" / "preferences.json");
    const std::string stored((std::istreambuf_iterator<char>(preferences)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored.find("\"AUDIO\": 0"), std::string::npos) << stored;
    fs::remove_all(folder);
    fs::remove(scenario);
}
