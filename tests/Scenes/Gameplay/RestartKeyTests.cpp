#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Harnesses/ReplayVerifier.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Replays/ReplayLibrary.h"
#include "Support/GameScenarios.h"

using namespace Zarnith;
using Json = Scenario::Json;
using TestSupport::ErrorsBesidesTheFreshSave;
using TestSupport::RunScenario;
using TestSupport::Screens;

namespace
{
// "phase@time" of each phase the runs went through.
std::vector<std::string> Phases(const Json& report)
{
    std::vector<std::string> phases;
    for (const Json& entry : report["phases"])
        phases.push_back(entry["phase"].get<std::string>() + "@" + entry["time"].dump());
    return phases;
}

bool Shows(const Json& report, const std::string& screen)
{
    const std::vector<std::string> screens = Screens(report);
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

// A new player's survival run, started at 5 s, then these actions, until the end.
std::string SurvivalThen(const std::string& actions, double end, int timeBetweenAds = 200)
{
    return R"({"mode": "Game", "seed": 3, "maxSeconds": )" + std::to_string(end) +
           R"(, "settings": {"CompulsoryAdSystem": {"TimeBetweenAds": )" + std::to_string(timeBetweenAds) + R"(}},
        "actions": [{"time": 3, "press": "Continue"}, {"time": 4, "press": "Survival"}, {"time": 5, "tap": true})" +
           actions + "]}";
}
} // namespace

// Held for a fifth of a second, the key (or the pad's right stick) ends the run in play and the
// next one stands in Setup in the same instant, with no dialog; shorter presses do nothing. The
// run given up counts as a game, lost, and its replay is kept and plays back to the same end.
TEST(RestartKey, HeldInPlayItEndsTheRunAsALossKeepsItsReplayAndStartsAnotherAtOnce)
{
    for (const std::string input : {R"("key": "R")", R"("gamepad": "rightstick")"})
    {
        SCOPED_TRACE(input);
        const Engine::TemporaryFolder folder("zarnith-restart-test-");
        const Json report = RunScenario(SurvivalThen(R"(, {"time": 6, )" + input + R"(}, {"time": 6.5, )" + input +
                                                         R"(, "hold": 0.1}, {"time": 7, )" + input + R"(, "hold": 0.25})",
                                                     8),
                                        folder.Path());
        EXPECT_EQ(Phases(report), (std::vector<std::string>{"Play@5.0", "GameOver@7.2", "Setup@7.2"}));
        EXPECT_FALSE(Shows(report, "PopupShown GameOverPopup"));
        EXPECT_EQ(report["save"]["GamesPlayed"], 1);
        EXPECT_TRUE(ErrorsBesidesTheFreshSave(report).empty()) << report["errors"].dump();

        const std::vector<ReplayLibrary::Entry> kept = ReplayLibrary(folder.Path(), Engine::FileSystem::Default()).List();
        ASSERT_EQ(kept.size(), 1u);
        const Replay& replay = kept[0].replay;
        EXPECT_EQ(replay.claim.result, GameplayResult::SurvivalLost);
        ASSERT_TRUE(replay.abandonedAt.has_value());
        EXPECT_EQ(*replay.abandonedAt, replay.claim.endTime);
        const ReplayVerifier::Outcome verified = ReplayVerifier().Verify(replay);
        EXPECT_TRUE(verified.matches) << verified.report.dump();
    }
}

// From the game-over dialog the hold starts the next run at once, before the compulsory video that
// was due: that video is not dodged, it plays at the next game over (due at 20 s of play, and still
// due then though the restart came at 13.5 s); without one due the buttons come straight away.
TEST(RestartKey, FromTheGameOverDialogItStartsANewRunAndTheDueVideoPlaysAtTheNextGameOver)
{
    for (const bool videoDue : {true, false})
    {
        SCOPED_TRACE(videoDue);
        const Json report = RunScenario(SurvivalThen(R"(, {"time": 13, "press": "Cancel"},
            {"time": 13.3, "key": "R", "hold": 0.25}, {"time": 14, "tap": true},
            {"time": 24, "press": "Cancel"}, {"time": 26, "press": "Continue"}, {"time": 27, "press": "OK"},
            {"time": 30, "press": "Exit"}, {"time": 37, "press": "Exit"})",
                                                     38, videoDue ? 20 : 1000));
        const std::vector<std::string> phases = Phases(report);
        ASSERT_GE(phases.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(phases.begin() + 2, phases.begin() + 5),
                  (std::vector<std::string>{"GameOver@13.0", "Setup@13.5", "Play@14.0"}));
        const std::vector<std::string> screens = Screens(report);
        const std::vector<std::string> firstEnd(screens.begin() + 6, screens.begin() + 8);
        EXPECT_EQ(firstEnd, (std::vector<std::string>{"PopupShown GameOverPopup", "PopupHidden GameOverPopup"}));
        EXPECT_EQ(report["screens"][7]["time"], 13.5);
        // The video plays over the second dialog at 30 s; the second Exit finds the buttons.
        EXPECT_EQ(ErrorsBesidesTheFreshSave(report),
                  std::vector<std::string>{videoDue ? "No button \"Exit\" on screen at 30.00 s"
                                                    : "No button \"Exit\" on screen at 37.00 s"});
        EXPECT_EQ(report["save"]["GamesPlayed"], 2);
    }
}
