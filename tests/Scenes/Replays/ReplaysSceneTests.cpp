#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Replays/ReplayLibrary.h"
#include "Support/GameScenarios.h"

using namespace Zarnith;
using Json = Scenario::Json;
using TestSupport::RunScenario;
using TestSupport::Screens;

// From the main menu, Replays lists the level's best, a damaged best (shown, not in the way) and
// the run among the recent ones. Return on a chosen row watches it in the theatre, which comes
// back to this screen; Delete asks first (Escape keeps the file), then deletes only that file, the
// damaged one and the best alike; Escape goes back to the main menu.
TEST(ReplaysScene, ListsWatchesAndDeletesTheKeptRunsOneFileAtATime)
{
    const Engine::TemporaryFolder folder("zarnith-replays-test-");
    std::filesystem::create_directories(folder.Path() / "replays");
    std::ofstream(folder.Path() / "replays" / "level-7-normal.zreplay") << "{\"format\": \"zarnith-replay\"";
    const Json report = RunScenario(R"({"mode": "Game", "autoplay": true, "maxSeconds": 75, "actions": [
        {"time": 3.0, "press": "Continue"}, {"time": 3.5, "press": "LevelSelection"}, {"time": 4.5, "press": "Level 1"},
        {"time": 5.0, "press": "Play"}, {"time": 31.0, "press": "Continue"}, {"time": 31.8, "press": "OK"},
        {"time": 34.0, "press": "Exit"}, {"time": 35.0, "back": true}, {"time": 36.0, "press": "Replays"},
        {"time": 37.0, "press": "Row3"}, {"time": 37.5, "key": "Return"},
        {"time": 67.0, "press": "Row2"}, {"time": 67.5, "press": "Delete"}, {"time": 68.0, "back": true},
        {"time": 69.0, "press": "Delete"}, {"time": 70.0, "press": "ConfirmDelete"},
        {"time": 71.0, "press": "Row1"}, {"time": 71.5, "press": "Delete"}, {"time": 72.0, "press": "ConfirmDelete"},
        {"time": 73.0, "back": true}, {"time": 74.0, "press": "Survival"}]})",
                                    folder.Path());
    for (const Json& error : report["errors"])
        EXPECT_EQ(error.get<std::string>().find("No button"), std::string::npos) << error;

    const std::vector<std::string> screens = Screens(report);
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "ActivityChanged LevelMode"),
              2); // played, then watched
    std::vector<std::string> afterTheWatch;
    for (const Json& entry : report["screens"])
        if (entry["time"].get<double>() > 63)
            afterTheWatch.push_back(entry["event"].get<std::string>() + " " +
                                    entry["name"].get<std::string>() + " " + entry["time"].dump());
    // The question each time Delete is pressed with a row chosen: the second finds the damaged
    // row still there, so Escape kept it.
    EXPECT_EQ(afterTheWatch,
              (std::vector<std::string>{"ActivityChanged MainMenu 63.9", "PopupShown Popup 67.5",
                                        "PopupHidden Popup 68.0", "PopupShown Popup 69.0",
                                        "PopupHidden Popup 70.0", "PopupShown Popup 71.5",
                                        "PopupHidden Popup 72.0", "ActivityChanged SurvivalMode 74.0"}));

    const std::vector<ReplayLibrary::Listed> left =
        ReplayLibrary(folder.Path(), Engine::FileSystem::Default()).Catalogue();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].recent);
    ASSERT_TRUE(left[0].replay.has_value());
    EXPECT_EQ(left[0].replay->level->id, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "replays" / "level-7-normal.zreplay"));
}
