/*
 * Runs the game as a child process and follows a recorded run from start to end. A headless
 * scenario writes the replay into a data folder, --list-replays reports it as JSON, and --verify
 * plays it again and prints a report. The steps share nothing but files, exit codes and the
 * process's output, and their order matters, because the replay's path is read from the list. One
 * test then feeds altered copies to the verifier, and the other repeats the round trip for several
 * kinds of run at three frame rates.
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
// The stream is a temporary, so the file is flushed and closed before the function returns, and a
// child process started next reads the full text. An existing file is replaced, which lets the
// cases below reuse one name.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

std::string Read(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty string, which Json::parse then rejects with an
    // exception.
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

// A played run leaves its replay in the data folder; the command line lists it, verifies it and
// refuses it edited, cut short or of another version, each with its own exit code.
TEST(ReplayCommands, TheGameKeepsVerifiesAndRefusesReplays)
{
    const Engine::TemporaryFolder folder("zarnith-replay-test-");
    // A subfolder, so that what the game keeps stays apart from run.json and the other files the
    // test writes.
    const std::filesystem::path data = folder.Path() / "data";
    Write(folder.Path() / "run.json", R"({"mode": "Level", "levelId": 2, "autoplay": true, "seed": 9})");
    ASSERT_EQ(RunGame("--headless --scenario " + (folder.Path() / "run.json").string() + " --data-dir " + data.string()).exitCode, 0);

    const TestSupport::ProcessResult listed = RunGame("--list-replays --data-dir " + data.string());
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const Json list = Json::parse(listed.out);
    // The best of its board, then the same run among the recent ones.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["kept"], "best");
    EXPECT_EQ(list[1]["kept"], "recent");
    EXPECT_NE(list[1]["path"].get<std::string>().find("recent"), std::string::npos);
    // Both entries describe one run, so they may differ in "kept" and "path" but not in these
    // fields.
    for (const char* field : {"mode", "level", "gameplayMode", "board", "score", "date"})
        EXPECT_EQ(list[1][field], list[0][field]) << field;
    EXPECT_EQ(list[0]["mode"], "Level");
    EXPECT_EQ(list[0]["level"], 2);
    EXPECT_EQ(list[0]["board"], "level-2-normal");
    // The score is only required to be positive, so a change in scoring does not break this line;
    // the exact value is compared with the verifier's report below.
    EXPECT_GT(list[0]["score"].get<int>(), 0);
    EXPECT_FALSE(list[0]["date"].get<std::string>().empty());
    const std::filesystem::path replay = list[0]["path"].get<std::string>();

    const TestSupport::ProcessResult verified = RunGame("--headless --verify " + replay.string());
    EXPECT_EQ(verified.exitCode, 0) << verified.err;
    const Json report = Json::parse(verified.out);
    EXPECT_EQ(report["result"], "LevelCompleted");
    EXPECT_EQ(report["score"], list[0]["score"]);
    EXPECT_EQ(report["matches"], true);
    // Only the length is checked here; EveryRecordedRun compares the hash itself with the one the
    // played run printed.
    EXPECT_EQ(report["stateHash"].get<std::string>().size(), 16u);

    Json edited = Json::parse(Read(replay));
    // Only the claim changes, not the rest of the recording, so the run still plays to its old
    // score and the claim is 5 too high.
    edited["claimed"]["score"] = edited["claimed"]["score"].get<int>() + 5;
    Json newer = Json::parse(Read(replay));
    // One more than the number in the file differs from the running game's version whatever that
    // is, so the case needs no update when the version goes up.
    newer["simulationVersion"] = newer["simulationVersion"].get<int>() + 1;
    const std::string text = Read(replay);
    // The exit code tells the refusals apart: 3 for a run that plays but does not match its claim,
    // 4 for another version, 2 for a file that cannot be understood. Cutting the last 40
    // characters leaves the JSON without its closing brace, while the garbage never was JSON.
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
        Write(folder.Path() / "edited.zreplay", c.content);
        const TestSupport::ProcessResult result = RunGame("--headless --verify " + (folder.Path() / "edited.zreplay").string());
        EXPECT_EQ(result.exitCode, c.exitCode) << c.message << "\n" << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    // A missing file shares exit code 2 with a damaged one, so the message is what separates them.
    const TestSupport::ProcessResult missing = RunGame("--headless --verify " + (folder.Path() / "none.zreplay").string());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read the replay file"), std::string::npos) << missing.err;

    // Watching it draws the run offscreen and leaves the player's folder as it was.
    const std::filesystem::path picture = folder.Path() / "watch.png";
    const TestSupport::ProcessResult watched =
        RunGame("--replay " + replay.string() + " --screenshot " + picture.string() + " --frames 400");
    EXPECT_EQ(watched.exitCode, 0) << watched.err;
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_EQ(Json::parse(RunGame("--list-replays --data-dir " + data.string()).out).size(), 2u);
}

// Every kind of run the game records, played through a scenario at 60 frames a second, leaves a
// file that the command line verifies to the run's own state hash at 30, 60 and 240.
struct RecordedRun
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* scenario;
    // Expected both from the played run and from each verification of its replay.
    const char* result;
};

class EveryRecordedRun : public testing::TestWithParam<RecordedRun>
{
};

TEST_P(EveryRecordedRun, VerifiesToItsOwnStateHashAtAnyFrameRate)
{
    const Engine::TemporaryFolder folder("zarnith-replay-test-");
    const std::filesystem::path data = folder.Path() / "data";
    Write(folder.Path() / "run.json", GetParam().scenario);
    const TestSupport::ProcessResult played =
        RunGame("--headless --scenario " + (folder.Path() / "run.json").string() + " --data-dir " + data.string());
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const Json run = Json::parse(played.out);
    // Checked before any replay is verified: a scenario that ended another way would no longer
    // cover the kind of run its name promises.
    ASSERT_EQ(run["result"], GetParam().result);

    const Json list = Json::parse(RunGame("--list-replays --data-dir " + data.string()).out);
    ASSERT_EQ(list.size(), 2u); // the best, and the same run among the recent
    const std::string replay = list[0]["path"].get<std::string>();
    // A frame at 30 lasts twice as long as at 60, and one at 240 a quarter as long, so the
    // recorded inputs fall at different places within the frames. The hash must come out the same
    // all the same.
    for (const char* frameRate : {"30", "60", "240"})
    {
        SCOPED_TRACE(std::string(frameRate) + " frames a second");
        const TestSupport::ProcessResult verified = RunGame("--headless --verify " + replay + " --frame-rate " + frameRate);
        EXPECT_EQ(verified.exitCode, 0) << verified.out << verified.err;
        const Json report = Json::parse(verified.out, nullptr, false);
        EXPECT_EQ(report.value("result", ""), GetParam().result);
        EXPECT_EQ(report.value("stateHash", ""), run["stateHash"]);
    }
}

// The lambda at the end names each test after its run, as in
// ReplayCommands/EveryRecordedRun.VerifiesToItsOwnStateHashAtAnyFrameRate/LostSurvival. Without it
// the tests would be numbered, and a failure would not say which run it was.
INSTANTIATE_TEST_SUITE_P(
    ReplayCommands, EveryRecordedRun,
    testing::Values(
        // The declined offer is pressed on a frame: its recorded microsecond lies just past it.
        RecordedRun{"LostSurvival", R"({"mode": "Survival", "seed": 3, "taps": [0.5]})", "SurvivalLost"},
        RecordedRun{"LostLevel", R"({"mode": "Level", "levelId": 1, "seed": 2, "taps": [0.5]})", "LevelLost"},
        RecordedRun{"WonLevel", R"({"mode": "Level", "levelId": 2, "seed": 4, "autoplay": true})", "LevelCompleted"},
        RecordedRun{"ContinueBoughtThroughTheVideo",
                    R"({"mode": "Survival", "seed": 5, "taps": [0.5], "continue": ["Continue"]})", "SurvivalLost"},
        RecordedRun{"PausedAndLost",
                    R"({"mode": "Survival", "seed": 5, "taps": [0.5, 1.0, 1.7, 2.2, 3.1, 3.9, 4.4], "pauses": [[2.5, 4.0]]})",
                    "SurvivalLost"},
        RecordedRun{"WithAnInputOffset", R"({"mode": "Level", "levelId": 2, "seed": 4, "autoplay": true, "inputOffset": -0.0731})",
                    "LevelCompleted"},
        RecordedRun{"PausedAndWon", R"({"mode": "Level", "levelId": 3, "seed": 2, "autoplay": true, "pauses": [[2.5, 4.0]]})",
                    "LevelCompleted"}),
    [](const auto& info) { return std::string(info.param.name); });
