#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Harnesses/Scenario.h"
#include "Harnesses/ScenarioRunner.h"
#include "Platform/Engine/Window.h"
#include "Support/PlayableGame.h"
#include "Replays/InputScript.h"

using namespace Zarnith;
using Json = Scenario::Json;

namespace
{
// Level 1 beats every 0.6 s: a count of three beats is 1.8 s, a whole number of frames at 60 Hz.
constexpr double kCountIn = 3 * 0.6;
constexpr std::int64_t kMicroseconds = 1000000;
constexpr double kFrame = 1.0 / 60.0;

struct Played
{
    Json report;
    Replay replay;
};

Played Play(const Json& scenario)
{
    ScenarioRunner runner(Scenario::Parse(scenario.dump()), std::nullopt);
    runner.KeepReplays(false);
    Played run{runner.Run(), {}};
    EXPECT_TRUE(runner.RecordedReplay().has_value());
    run.replay = runner.RecordedReplay().value_or(Replay());
    return run;
}

// The bot's taps of a whole level, as seconds: a run that a pause must not change.
std::vector<double> BotTaps()
{
    const Played bot = Play({{"mode", "Level"}, {"levelId", 1}, {"seed", 3}, {"autoplay", true}});
    EXPECT_EQ(bot.replay.claim.result, GameplayResult::LevelCompleted);
    std::vector<double> taps;
    for (const std::int64_t tap : bot.replay.taps)
        taps.push_back(static_cast<double>(tap) / kMicroseconds);
    return taps;
}

// The taps after `from` come `by` seconds later, as a player who paused there plays them.
Json Shifted(const std::vector<double>& taps, double from, double by)
{
    Json shifted = Json::array();
    for (const double tap : taps)
        shifted.push_back(tap < from ? tap : tap + by);
    return shifted;
}

Json Judged(const Played& run)
{
    return Json{{"result", run.report["result"]}, {"score", run.report["score"]}, {"stats", run.report["stats"]}};
}
} // namespace

// The window loses its focus mid-run: the run pauses there, and when the focus comes back it
// counts three beats before the run goes on; a tap during the count does nothing. Played with the
// same taps, only later by the pause, the run ends as the run without the pause.
TEST(Interruption, FocusLossPausesAndTheCountInHoldsTheRunForThreeBeats)
{
    const std::vector<double> taps = BotTaps();
    const Played unpaused = Play({{"mode", "Level"}, {"levelId", 1}, {"seed", 3}, {"taps", taps}});
    ASSERT_EQ(unpaused.replay.claim.result, GameplayResult::LevelCompleted);

    const double lost = 4.0, regained = 6.0;
    Json shifted = Shifted(taps, lost, regained - lost + kCountIn);
    shifted.push_back(regained + 1.0); // while the count runs
    std::sort(shifted.begin(), shifted.end());
    const Played paused = Play({{"mode", "Level"}, {"levelId", 1}, {"seed", 3}, {"taps", shifted},
                             {"actions", {{{"time", lost}, {"window", "focusLost"}},
                                          {{"time", regained}, {"window", "focusGained"}}}}});
    ASSERT_EQ(paused.replay.pauses.size(), 1u);
    EXPECT_NEAR(paused.replay.pauses[0].from, lost * kMicroseconds, 1);
    EXPECT_NEAR(paused.replay.pauses[0].to, (regained + kCountIn) * kMicroseconds, 1)
        << "the run resumes when the third beat ends";
    EXPECT_EQ(paused.replay.taps.size(), unpaused.replay.taps.size()) << "the tap during the count is not the run's";
    EXPECT_EQ(Judged(paused), Judged(unpaused));
}

// A pad unplugged mid-run pauses it until the player resumes (by the back key or the pause menu);
// that resume counts in too, and the back key during the count stops it, back to the menu. The
// player's own pause resumes at once, unless they asked for the count-in after their pauses.
TEST(Interruption, APadLostPausesAndOnlyInterruptionsOrTheSettingCountIn)
{
    const Json padLost = {{"time", 3.0}, {"gamepad", "disconnect"}};
    const Json back = {{"time", 3.0}, {"back", true}};
    const auto at = [](double time, Json action) {
        action["time"] = time;
        return action;
    };
    const Json resumeByKey = {{"back", true}}, resumeByMenu = {{"press", "Resume"}};
    // Keys and presses are read by the frame after the action; the pad's loss is reported at once.
    const struct
    {
        const char* what;
        Json actions;
        bool countInAfterPause;
        double from, to;
    } cases[] = {
        {"pad unplugged, back key", {padLost, at(5.0, resumeByKey)}, false, 3.0, 5.0 + kFrame + kCountIn},
        {"pad unplugged, pause menu", {padLost, at(5.0, resumeByMenu)}, false, 3.0, 5.0 + kFrame + kCountIn},
        {"count stopped, then resumed", {padLost, at(5.0, resumeByMenu), at(5.5, resumeByKey), at(6.0, resumeByMenu)},
         false, 3.0, 6.0 + kFrame + kCountIn},
        {"player's pause", {back, at(5.0, resumeByMenu)}, false, 3.0 + kFrame, 5.0 + kFrame},
        {"player's pause, count-in set", {back, at(5.0, resumeByMenu)}, true, 3.0 + kFrame, 5.0 + kFrame + kCountIn},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Played run = Play({{"mode", "Level"}, {"levelId", 1}, {"seed", 3}, {"autoplay", true}, {"maxSeconds", 10},
                                 {"countInAfterPause", c.countInAfterPause}, {"actions", c.actions}});
        EXPECT_EQ(run.report["errors"].dump().find("No button"), std::string::npos) << run.report["errors"].dump();
        ASSERT_EQ(run.replay.pauses.size(), 1u);
        EXPECT_NEAR(run.replay.pauses[0].from, c.from * kMicroseconds, 1);
        EXPECT_NEAR(run.replay.pauses[0].to, c.to * kMicroseconds, 1);
        EXPECT_EQ(run.report["phase"], "Play");
    }
    // Without a resume the lost pad keeps the run paused, whatever the window's focus does.
    const Played waiting = Play({{"mode", "Level"}, {"levelId", 1}, {"seed", 3}, {"autoplay", true}, {"maxSeconds", 9},
                                 {"actions", {{{"time", 2.0}, {"window", "focusLost"}},
                                              {{"time", 3.0}, {"gamepad", "disconnect"}},
                                              {{"time", 4.0}, {"window", "focusGained"}}}}});
    EXPECT_EQ(waiting.report["phase"], "Pause");
}

// A watched replay pauses where its player paused: the watcher's window losing the focus changes
// nothing, where it pauses a run being played.
TEST(Interruption, AWatchedReplayIgnoresTheWatchersFocus)
{
    for (const bool watched : {false, true})
    {
        SCOPED_TRACE(watched ? "watched" : "played");
        GameLaunch launch;
        launch.levelId = 1;
        if (watched)
            launch.playback = std::make_shared<InputScript>(std::vector<double>{0.5}, std::vector<InputScript::Pause>{},
                                                            std::vector<InputScript::Answer>{});
        TestSupport::PlayableGame game(launch);
        if (!watched)
            game.Tap();
        game.Driver().RunFor(2.0);
        ASSERT_EQ(game.State().Phase(), GameplayPhase::Play);
        game.Driver().App().GetService<Engine::Window>().ReportFocus(false);
        game.Driver().Frame();
        EXPECT_EQ(game.State().Phase(), watched ? GameplayPhase::Play : GameplayPhase::Pause);
    }
}
