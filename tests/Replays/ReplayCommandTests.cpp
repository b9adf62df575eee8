/*
 * Takes one replay through its whole life by running the game with different command lines: a
 * headless autoplay run writes it, the listing finds it, and verification plays it again. The
 * steps share one data folder and depend on their order, since the path printed by the listing
 * feeds the later ones. Altered copies are then verified for their exit code and the text on the
 * error stream.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Engine/TemporaryFolder.h"
#include "Support/ChildProcess.h"

using TestSupport::RunGame;
using Json = nlohmann::ordered_json;

namespace
{
// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a game process opens it.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Reads through the stream buffer, so whitespace is kept as it is; a file that does not open gives
// an empty string.
std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

// A played run leaves its replay in the data folder; the command line lists it, verifies it and
// refuses it edited, cut short or of another version, each with its own exit code.
TEST(ReplayCommands, TheGameKeepsVerifiesAndRefusesReplays)
{
    const Engine::TemporaryFolder folder("zarnith-replay-test-");
    const std::filesystem::path data = folder.Path() / "data";
    Write(folder.Path() / "run.json", R"({"mode": "Level", "levelId": 2, "autoplay": true, "seed": 9})");
    ASSERT_EQ(RunGame("--headless --scenario " + (folder.Path() / "run.json").string() + " --data-dir " + data.string()).exitCode, 0);

    const TestSupport::ProcessResult listed = RunGame("--list-replays --data-dir " + data.string());
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const Json list = Json::parse(listed.out);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["mode"], "Level");
    EXPECT_EQ(list[0]["level"], 2);
    EXPECT_EQ(list[0]["board"], "level-2-normal");
    EXPECT_GT(list[0]["score"].get<int>(), 0);
    EXPECT_FALSE(list[0]["date"].get<std::string>().empty());
    const std::filesystem::path replay = list[0]["path"].get<std::string>();

    const TestSupport::ProcessResult verified = RunGame("--headless --verify " + replay.string());
    EXPECT_EQ(verified.exitCode, 0) << verified.err;
    const Json report = Json::parse(verified.out);
    EXPECT_EQ(report["result"], "LevelCompleted");
    EXPECT_EQ(report["score"], list[0]["score"]);
    EXPECT_EQ(report["matches"], true);
    EXPECT_EQ(report["stateHash"].get<std::string>().size(), 16u);

    Json edited = Json::parse(Read(replay));
    // Only the claim is raised, by 5; the recorded taps stay, so playing them again still gives
    // the old score and the two disagree.
    edited["claimed"]["score"] = edited["claimed"]["score"].get<int>() + 5;
    Json newer = Json::parse(Read(replay));
    newer["simulationVersion"] = 2;
    const std::string text = Read(replay);
    // The exit codes tell the refusals apart: 3 for a claim the run does not bear out, 4 for
    // another version, 2 for a file that does not read. Dropping the last 40 characters leaves the
    // JSON unclosed.
    const struct
    {
        std::string content;
        int exitCode;
        const char* message;
    } cases[] = {
        {edited.dump(), 3, "does not match: the run scores"},
        {newer.dump(), 4, "replay of another version"},
        {text.substr(0, text.size() - 40), 2, "damaged replay"},
        {"\x01\x02garbage", 2, "damaged replay"},
    };
    for (const auto& c : cases)
    {
        // Each pass overwrites the same file, which lies beside the data folder and not in it, so
        // the listing at the end still counts one run.
        Write(folder.Path() / "edited.zreplay", c.content);
        const TestSupport::ProcessResult result = RunGame("--headless --verify " + (folder.Path() / "edited.zreplay").string());
        EXPECT_EQ(result.exitCode, c.exitCode) << c.message << "\n" << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    // A missing file shares exit code 2 with a damaged one; only the message tells them apart.
    const TestSupport::ProcessResult missing = RunGame("--headless --verify " + (folder.Path() / "none.zreplay").string());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read the replay file"), std::string::npos) << missing.err;

    // Watching it draws the run offscreen and leaves the player's folder as it was.
    const std::filesystem::path picture = folder.Path() / "watch.png";
    const TestSupport::ProcessResult watched =
        RunGame("--replay " + replay.string() + " --screenshot " + picture.string() + " --frames 400");
    EXPECT_EQ(watched.exitCode, 0) << watched.err;
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_EQ(Json::parse(RunGame("--list-replays --data-dir " + data.string()).out).size(), 1u);
}
