#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

// The level's popup leads to the practice's terms; Start plays them and the dialog at the end of
// the practice leads back to the levels, with no game counted.
TEST(PracticeScenario, TheLevelsPopupOpensThePracticeWhoseRunCountsForNothing)
{
    const Json report = RunScenario(R"({"mode": "Game", "seed": 3, "maxSeconds": 31, "actions": [
        {"time": 3, "press": "Continue"}, {"time": 3.5, "press": "LevelSelection"}, {"time": 4.5, "press": "Level 3"},
        {"time": 5.5, "press": "Practice"},
        {"time": 6.5, "press": "PracticeFromUp"}, {"time": 6.7, "press": "PracticeFromUp"},
        {"time": 6.9, "press": "PracticeFromUp"}, {"time": 7.1, "press": "PracticeFromUp"},
        {"time": 7.3, "press": "PracticeSpeedDown"}, {"time": 7.5, "press": "PracticeSpeedDown"},
        {"time": 7.7, "press": "PracticeSpeedDown"}, {"time": 7.9, "press": "PracticeSpeedDown"},
        {"time": 8.1, "press": "PracticeSpeedDown"},
        {"time": 8.5, "press": "StartPractice"}, {"time": 9.5, "tap": true}, {"time": 30, "press": "Exit"}]})");
    EXPECT_EQ(TestSupport::Screens(report),
              (std::vector<std::string>{"ActivityChanged MainMenu", "PopupShown TutorialPopup", "PopupHidden TutorialPopup",
                                        "ActivityChanged LevelSelection", "PopupShown LevelPopup", "PopupHidden LevelPopup",
                                        "PopupShown PracticePopup", "ActivityChanged LevelMode", "PopupShown GameOverPopup",
                                        "PopupHidden GameOverPopup", "ActivityChanged LevelSelection"}));
    EXPECT_TRUE(TestSupport::ErrorsBesidesTheFreshSave(report).empty()) << report["errors"].dump();
    EXPECT_EQ(report["save"]["GamesPlayed"], 0);
    // Bars 5 to 8 of level 3 (18.56 s less 9.28 s, and the wait for the last arrivals) at 75%.
    const double played = report["phases"][1]["time"].get<double>() - report["phases"][0]["time"].get<double>();
    EXPECT_NEAR(played, 18.35, 0.05);
}
