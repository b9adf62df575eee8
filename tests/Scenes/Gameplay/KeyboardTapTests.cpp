#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Support/GameScenarios.h"

using Zarnith::Scenario;
using Json = Scenario::Json;

namespace
{
// The keys K and A pressed in turn, then R and T each held.
constexpr const char* kKeys = R"([{"time": 0.5, "key": "K"}, {"time": 1.0, "key": "A"}, {"time": 1.5, "key": "K"},
    {"time": 2.0, "key": "R", "hold": 0.3}, {"time": 3.0, "key": "T", "hold": 0.3}])";

// These actions in level 1 with these preferences.
Json PlayWithPreferences(const std::string& preferences, const std::string& actions = kKeys)
{
    const Engine::TemporaryFolder folder("zarnith-controls-test-");
    if (!preferences.empty())
        EXPECT_TRUE(Engine::FileSystem::Default().WriteAtomic(folder.Path() / "config" / "preferences.json", preferences));
    return TestSupport::RunScenario(R"({"mode": "Level", "levelId": 1, "maxSeconds": 4, "actions": )" + actions + "}",
                                    folder.Path());
}

// "Rotated" and "PhaseChanged phase" as the report has them.
std::vector<std::string> Turns(const Json& report)
{
    std::vector<std::string> events;
    for (const Json& entry : report["events"])
        if (entry["event"] == "Rotated" || entry["event"] == "PhaseChanged")
            events.push_back(entry["event"].get<std::string>() + (entry.contains("phase") ? " " + entry["phase"].get<std::string>() : ""));
    return events;
}
} // namespace

// The controls in the preferences decide which keys tap and which restarts: by default every
// letter but R taps and R restarts; moved to K and T, A does nothing and R neither.
TEST(KeyboardTap, TheKeysFollowTheControlsInThePreferences)
{
    // K starts the run, A and K turn the eye, R held restarts; T, a tap key, turns the new one's
    // eye, which starts it.
    EXPECT_EQ(Turns(PlayWithPreferences("")),
              (std::vector<std::string>{"PhaseChanged Play", "Rotated", "Rotated", "Rotated", "PhaseChanged GameOver",
                                        "PhaseChanged Setup", "PhaseChanged Play", "Rotated"}));
    EXPECT_EQ(Turns(PlayWithPreferences(R"({"CONTROLS": "tap=K; restart=T"})")),
              (std::vector<std::string>{"PhaseChanged Play", "Rotated", "Rotated", "PhaseChanged GameOver",
                                        "PhaseChanged Setup"}));
    // Damaged controls leave the defaults in force.
    EXPECT_EQ(Turns(PlayWithPreferences(R"({"CONTROLS": "tap=K R"})")), Turns(PlayWithPreferences("")));
}

// A pad's buttons follow the controls as the keys do: by default A taps and the right stick held
// restarts; bound to Paddle1 and the left stick, A and the right stick do nothing and those do.
TEST(KeyboardTap, PadButtonsFollowTheControlsInThePreferences)
{
    const std::string pad = R"([{"time": 0.5, "gamepad": "a"}, {"time": 1.0, "gamepad": "paddle1"},
        {"time": 1.5, "gamepad": "a"}, {"time": 2.0, "gamepad": "rightstick", "hold": 0.3},
        {"time": 3.0, "gamepad": "leftstick", "hold": 0.3}])";
    EXPECT_EQ(Turns(PlayWithPreferences("", pad)),
              (std::vector<std::string>{"PhaseChanged Play", "Rotated", "Rotated", "PhaseChanged GameOver",
                                        "PhaseChanged Setup"}));
    EXPECT_EQ(Turns(PlayWithPreferences(R"({"CONTROLS": "tap=A pad:Paddle1; restart=R pad:LeftStick"})", pad)),
              (std::vector<std::string>{"PhaseChanged Play", "Rotated", "PhaseChanged GameOver", "PhaseChanged Setup"}));

    // A pad button of two actions is damage too: a warning, and the defaults in play.
    const Json damaged = PlayWithPreferences(R"({"CONTROLS": "tap=A pad:B"})", pad);
    EXPECT_EQ(Turns(damaged), Turns(PlayWithPreferences("", pad)));
    const std::string errors = damaged["errors"].dump();
    EXPECT_NE(errors.find("The controls in the preferences cannot be read, the default keys hold: pad:B is bound to "
                          "both tap and back"),
              std::string::npos)
        << errors;
}
