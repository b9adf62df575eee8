#include <gtest/gtest.h>

#include "Harnesses/Scenario.h"
#include "Harnesses/ScenarioRunner.h"
#include "Support/GameScenarios.h"

#include <string>
#include <vector>

using namespace Zarnith;
using Json = Scenario::Json;

namespace
{
Json Screens(const char* field, const char* name)
{
    const Json scenario = {{"mode", "Game"}, {"seed", 7}, {"actions", {{{"time", 2.0}, {field, name}}}}};
    return ScenarioRunner(Scenario::Parse(scenario.dump()), std::nullopt).Run()["screens"];
}
} // namespace

// A pad button in a scenario does what its key does, at the same moment: B and Back close the
// first dialog as Escape does, A presses its focused button as Space does.
TEST(GamepadScenario, PadButtonsActAsTheirKeys)
{
    const Json escape = Screens("key", "Escape");
    ASSERT_EQ(escape.size(), 3u) << escape.dump(); // the menu, its dialog shown, hidden at 2 s
    EXPECT_EQ(Screens("gamepad", "B"), escape);
    EXPECT_EQ(Screens("gamepad", "back"), escape);
    EXPECT_EQ(Screens("gamepad", "a"), Screens("key", "Space"));
    EXPECT_EQ(Screens("gamepad", "guide").size(), 2u); // pressed nothing
    EXPECT_EQ(Screens("gamepad", "start").size(), 2u) << "Start is no back key: it leaves no screen";

    EXPECT_THROW(Scenario::Parse(R"({"mode": "Game", "actions": [{"time": 1, "gamepad": "select"}]})"), ScenarioError);
}

// Start pauses a run in play, as the Pause key does, and never quits from the menus.
TEST(GamepadScenario, StartPausesARunAndLeavesTheMenusAlone)
{
    for (const char* field : {"gamepad", "key"})
    {
        SCOPED_TRACE(field);
        const char* start = std::string(field) == "key" ? "Pause" : "start";
        const Json scenario = {{"mode", "Game"},
                               {"seed", 3},
                               {"maxSeconds", 8},
                               {"actions",
                                {{{"time", 2.0}, {field, start}},
                                 {{"time", 3.0}, {"press", "Continue"}},
                                 {{"time", 4.0}, {"press", "Survival"}},
                                 {{"time", 5.0}, {"tap", true}},
                                 {{"time", 6.0}, {field, start}}}}};
        const Json report = TestSupport::RunScenario(scenario.dump());
        EXPECT_EQ(TestSupport::Screens(report), (std::vector<std::string>{"ActivityChanged MainMenu", "PopupShown TutorialPopup",
                                                     "PopupHidden TutorialPopup", "ActivityChanged SurvivalMode",
                                                     "PopupShown PauseMenu"}));
        EXPECT_TRUE(report["exitCode"].is_null()) << "the game did not quit";
    }
}
