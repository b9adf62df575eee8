#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Support/GameScenarios.h"

using Zarnith::Scenario;
using Json = Scenario::Json;
using TestSupport::RunScenario;

namespace
{
namespace fs = std::filesystem;

// Every file of the folder with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = *Engine::FileSystem::Default().ReadAll(entry.path());
    return files;
}

// Level 3 (0.58 s a move, 40 moves), started by one tap and then left alone: every red gets in.
std::string Practice(const std::string& terms, double maxSeconds = 60)
{
    return R"({"mode": "Level", "levelId": 3, "seed": 4, "taps": [0.5], "maxSeconds": )" + std::to_string(maxSeconds) +
           R"(, "practice": )" + terms + "}";
}
} // namespace

// The middle of a level at three quarters of the speed, without failing: its bars from the one
// holding 10 s, the enemies that got in counted, the beat a third longer; and the player's save,
// boards and kept replays are as they were, to the byte.
TEST(PracticeScenario, TheMiddleOfALevelSlowedWithoutFailingLeavesThePlayersFilesAsTheyWere)
{
    const Engine::TemporaryFolder folder("zarnith-practice-test-");
    RunScenario(R"({"mode": "Level", "levelId": 3, "seed": 4, "autoplay": true})", folder.Path());
    const std::map<std::string, std::string> before = Files(folder.Path());
    ASSERT_TRUE(before.count("Save") && before.count("replays/level-3-normal.zreplay"));

    const Json slow = RunScenario(Practice(R"({"from": 10, "to": 20, "speed": 0.75, "noFail": true})"), folder.Path());
    EXPECT_EQ(Files(folder.Path()), before);
    EXPECT_EQ(slow["practice"], Json::parse(R"({"from": 9.28, "to": 18.56, "speed": 0.75, "noFail": true, "loop": false,
                                                 "entered": 4})"));
    EXPECT_EQ(slow["result"], "LevelFailed");
    EXPECT_EQ(slow["stats"]["Deaths"], 0);

    const Json full = RunScenario(Practice(R"({"from": 10, "to": 20, "speed": 1.0})"));
    EXPECT_EQ(full["practice"]["entered"], 4);
    // The same timeline, played at three quarters of the pace.
    EXPECT_NEAR(slow["endTime"].get<double>() - 0.5, (full["endTime"].get<double>() - 0.5) / 0.75, 0.05);
}

// Without no-fail the first red that gets in ends the practice as a loss; a loop plays its bars
// until the player stops (here the scenario's end), counting every red let in on each lap.
TEST(PracticeScenario, FailingEndsItAndALoopGoesOnUntilStopped)
{
    const Json failing = RunScenario(Practice(R"({"from": 10, "to": 20, "noFail": false})"));
    EXPECT_EQ(failing["result"], "LevelLost");
    EXPECT_EQ(failing["practice"]["entered"], 0);

    const Json looped = RunScenario(Practice(R"({"from": 10, "to": 20, "loop": true})", 40));
    EXPECT_EQ(looped["result"], "InProgress");
    EXPECT_EQ(looped["phase"], "Play");
    EXPECT_GE(looped["practice"]["entered"].get<int>(), 12);
}
