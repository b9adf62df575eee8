#include <gtest/gtest.h>

#include "DeveloperTools/Scenario.h"
#include "DeveloperTools/ScenarioRunner.h"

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

    EXPECT_THROW(Scenario::Parse(R"({"mode": "Game", "actions": [{"time": 1, "gamepad": "select"}]})"), ScenarioError);
}
