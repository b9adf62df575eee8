/*
 * Plays scenarios written as JSON text and checks the report of each run, or the reason a scenario
 * is refused. The text goes through Scenario::Parse into a ScenarioRunner, whose Run gives a JSON
 * report holding the result, the last phase, the stats, a timed event list and the errors. The
 * helpers wrap that path: one returns the report, one the message of a refusal, one a tally of
 * events. No data folder is passed, so the report's dataDir is null.
 */
#include <gtest/gtest.h>

#include <string>

#include "Harnesses/Scenario.h"
#include "Harnesses/ScenarioRunner.h"
#include "Scenes/Game/GameSettings.h"

using namespace Zarnith;
using Json = Scenario::Json;

namespace
{
// The runner is a temporary, so two calls share nothing through it and only the report outlives a
// run. A ScenarioError is not caught here: a scenario refused by mistake fails the calling test.
Json RunScenario(const std::string& text) { return ScenarioRunner(Scenario::Parse(text), std::nullopt).Run(); }

// Gives the message of a refusal, whether it comes from parsing or from building the runner, as
// both stand in the same try. Run is not called, so the cases cost no play.
std::string ErrorOf(const std::string& text)
{
    try
    {
        ScenarioRunner runner(Scenario::Parse(text), std::nullopt);
    }
    catch (const ScenarioError& error)
    {
        return error.what();
    }
    // None of the expected messages is part of this text, so a scenario that is wrongly accepted
    // fails its case.
    return "no error";
}

// Every event must have an "event" member: the report is const, and the const operator[] does not
// add a missing key but requires it to be there.
int Count(const Json& report, const char* event)
{
    int count = 0;
    for (const Json& entry : report["events"])
        count += entry["event"] == event ? 1 : 0;
    return count;
}
} // namespace

TEST(Scenario, InvalidScenariosAreRejectedWithTheReason)
{
    const struct
    {
        // Owns its characters, unlike message, because the case with 30000 opening braces is put
        // together at run time. That depth is far past the 64 levels the error names.
        std::string text;
        // A fragment to be found anywhere in the error, not the whole of it. The case with
        // frameRate 0 also asks for the value found, while the one with 1e-300 asks only for the
        // range.
        const char* message;
    } cases[] = {
        {"[1]", "the scenario must be a JSON object"},
        {"{", "not valid JSON"},
        {"{\"mode\": \"Survival\", \"seed\": 4e4444}", "not valid JSON"}, // too large for a double
        {"{\"mode\": \"Survival\", \"settings\": " + std::string(30000, '{') + "}", "the file is nested deeper than 64 levels"},
        {R"({"levelId": 1})", "\"mode\" is missing"},
        {R"({"mode": "Arcade"})", "\"mode\" must be \"Level\", \"Survival\" or \"Game\""},
        {R"({"mode": "Game", "levelId": 1})", "a Game scenario has no \"levelId\""},
        {R"({"mode": "Game", "taps": [1]})", "a Game scenario has no \"taps\""},
        {R"({"mode": "Survival", "actions": [{"time": 1, "window": "minimised"}]})", "\"window\" must be \"focusLost\""},
        {R"({"mode": "Game", "actions": [{"time": 1, "gamepad": "unplug"}]})", "nor \"disconnect\""},
        {R"({"mode": "Game", "actions": [{"time": 1, "press": "Play", "back": true}]})", "exactly one of"},
        {R"({"mode": "Game", "actions": [{"time": 2, "back": true}, {"time": 1, "back": true}]})", "in time order"},
        {R"({"mode": "Game", "actions": [{"time": -1, "tap": true}]})", "non-negative seconds"},
        {R"({"mode": "Game", "actions": [{"time": 1, "key": "Hyper"}]})", "names no key this game reads"},
        {R"({"mode": "Game", "actions": [{"time": 1, "tap": false}]})", "\"tap\" must be true"},
        {R"({"mode": "Game", "actions": [{"time": 1, "swipe": true}]})", "unknown field \"swipe\" in \"actions\""},
        {R"({"mode": "Level"})", "exactly one of \"levelId\" and \"level\""},
        {R"({"mode": "Survival", "levelId": 2})", "a Survival scenario has no"},
        {R"({"mode": "Level", "levelId": 99})", "\"levelId\" 99 is not a shipped level"},
        {R"({"mode": "Level", "level": {"text": "A0", "id": 5}})", "\"level.id\" 5 is a shipped level"},
        {R"({"mode": "Level", "level": {"txt": "A0"}})", "unknown field \"txt\" in \"level\""},
        {R"({"mode": "Survival", "tap": [1]})", "unknown field \"tap\""},
        {R"({"mode": "Survival", "taps": [1, -2]})", "non-negative numbers"},
        {R"({"mode": "Survival", "taps": [1], "autoplay": true})", "cannot be combined"},
        {R"({"mode": "Survival", "continue": ["Yes"]})", "\"Continue\" or \"Cancel\""},
        {R"({"mode": "Survival", "frameRate": 0})", "\"frameRate\" must lie between 1 and 1000, found 0"},
        {R"({"mode": "Survival", "frameRate": 1e-300})", "\"frameRate\" must lie between 1 and 1000"},
        {R"({"mode": "Survival", "autoplay": true, "maxSeconds": 1e9})", "\"maxSeconds\" must lie between 0.001 and 36000"},
        {R"({"mode": "Level", "level": {"text": "A0", "secondsPerInterval": 1e-30}})",
         "\"level.secondsPerInterval\" must lie between 0.05 and 10"},
        {R"({"mode": "Survival", "settings": {"SurvivalTimeScaler": {"FinalSpeedMultiplier": 1e30}}})",
         "SurvivalTimeScaler.FinalSpeedMultiplier: must lie between 0.1 and 10"},
        {R"({"mode": "Survival", "ads": "Sometimes"})", "\"ads\" must be \"Ready\", \"Fail\", \"Unavailable\" or \"Off\""},
        {R"({"mode": "Survival", "continue": [{"answer": "Cancel", "video": "Skipped"}]})",
         "\"video\" is \"Finished\", \"Skipped\" or \"Failed\" on a \"Continue\""},
        {R"({"mode": "Survival", "settings": {"Ads": {"Placements": "Never"}}})", "Ads.Placements: expected one of"},
        {R"({"mode": "Survival", "seed": -1})", "\"seed\" must be a non-negative integer"},
        {R"({"mode": "Survival", "settings": {"Nothing": {"A": 1}}})", "not a tuning record"},
        {R"({"mode": "Survival", "settings": {"ScoreSystem": {"Combo": 1}}})", "\"settings.ScoreSystem.Combo\" is not a field"},
        {R"({"mode": "Survival", "settings": {"ScoreSystem": {"MaxCombo": "five"}}})", "ScoreSystem.MaxCombo: expected a 32-bit integer"},
        {R"({"mode": "Survival", "settings": {"SurvivalAssembler": {"SecondsPerInterval": 0}}})",
         "SurvivalAssembler.SecondsPerInterval: must lie between 0.05 and 10"},
    };
    for (const auto& c : cases)
    {
        const std::string error = ErrorOf(c.text);
        // EXPECT rather than ASSERT, so one wrong message does not hide the cases after it; the
        // output pairs the scenario with the error it really gave.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << "\n" << error;
    }
}

// A custom level played by taps: the first tap starts the run and opens the eye towards the
// top-left corner, where the bonus comes from.
TEST(Scenario, TapsPlayACustomLevelToItsQuest)
{
    // The quest asks for one bonus and the level has a single move, so it completes only if that
    // bonus is collected. The single tap at 0.2 s has to do both jobs, starting the run and
    // opening the eye.
    const Json report = RunScenario(R"({"mode": "Level", "level": {"text": "A0", "secondsPerInterval": 0.5,
        "quest": {"Kind": "GameplayQuantityQuest", "Number": "BonusCollected", "Comparison": "AtLeast", "Quantity": 1, "Type": "Level"}},
        "taps": [0.2]})");
    EXPECT_EQ(report["result"], "LevelCompleted");
    EXPECT_EQ(report["phase"], "GameOver");
    EXPECT_EQ(report["score"], report["stats"]["Score"]);
    EXPECT_EQ(report["stats"]["BonusCollected"], 1);
    EXPECT_EQ(report["dataDir"], nullptr);
    ASSERT_TRUE(report["endTime"].is_number());
    const Json& events = report["events"];
    // Stops the test before events[0] and back() are read from a short list. Four is the least a
    // finished run can hold here: the change to Play, the spawn, the GameOver event and the change
    // to the GameOver phase.
    ASSERT_GE(events.size(), 4u);
    // Compares the whole entry, so an added field fails too. The tap comes at 0.2 s but the event
    // is timed 0.0, so event times do not count from the start of the scenario.
    EXPECT_EQ(events[0], (Json{{"time", 0.0}, {"event", "PhaseChanged"}, {"phase", "Play"}}));
    // The checks in the loop also pass when nothing spawns; this flag turns a missing spawn into a
    // failure.
    bool spawned = false;
    for (const Json& entry : events)
        if (entry["event"] == "Spawned")
        {
            EXPECT_EQ(entry["corner"], "TopLeft");
            EXPECT_EQ(entry["type"], "Good");
            // With secondsPerInterval at 0.5, three intervals make 3 * 0.5 = 1.5 s.
            EXPECT_DOUBLE_EQ(entry["time"].get<double>(), 1.5); // (0 + 3) intervals
            spawned = true;
        }
    EXPECT_TRUE(spawned);
    EXPECT_EQ(events.back()["event"], "PhaseChanged");
    EXPECT_EQ(events.back()["phase"], "GameOver");
    EXPECT_EQ(Count(report, "GameOver"), 1);
}

// Without a quest a level never completes; without taps it never starts.
TEST(Scenario, LevelsWithoutQuestOrTapsNeverSucceed)
{
    // The tap at 0 starts the run, so the failure comes from the missing quest and not from a
    // level left waiting.
    const Json unquested = RunScenario(R"({"mode": "Level", "level": {"text": "A0"}, "taps": [0]})");
    EXPECT_EQ(unquested["result"], "LevelFailed");
    // maxSeconds is what ends this run, as no tap ever leaves Setup. The event list stays empty
    // because its first entry would be the change to Play.
    const Json untouched = RunScenario(R"({"mode": "Level", "levelId": 1, "maxSeconds": 3})");
    EXPECT_EQ(untouched["result"], "InProgress");
    EXPECT_EQ(untouched["phase"], "Setup");
    // A run that has not ended reports null here, where a finished one reports a number.
    EXPECT_EQ(untouched["endTime"], nullptr);
    EXPECT_TRUE(untouched["events"].empty());
}

// A malformed move ends the run when play reaches it, with the reason in the report.
TEST(Scenario, AMalformedLevelEndsTheRunWithItsError)
{
    // Q7 is the third of four moves, so two good ones come before it, and autoplay keeps the run
    // going that far. The scenario itself is accepted: a bad move is not refused by Parse or the
    // constructor.
    const Json report = RunScenario(R"({"mode": "Level", "level": {"text": "A0 B0 Q7 C0", "quest": null}, "autoplay": true})");
    EXPECT_EQ(report["result"], "LevelFailed");
    EXPECT_EQ(report["phase"], "GameOver");
    bool reported = false;
    // Other messages may stand in the list, such as the warning of a fresh save, so each is
    // searched for the name of the bad move.
    for (const Json& error : report["errors"])
        reported |= error.get<std::string>().find("Q7") != std::string::npos;
    EXPECT_TRUE(reported) << report["errors"].dump();
}

// Survival with one tap: the first enemy let in brings the continue offer; the answer Continue
// clears the field and the run goes on until the next one ends it.
TEST(Scenario, ContinueOffersAreAnsweredInTurn)
{
    // One answer is enough for the whole run, because the second enemy ends it without another
    // offer. The seed is fixed so that the same enemies come each time.
    const Json report = RunScenario(R"({"mode": "Survival", "seed": 3, "taps": [0], "continue": ["Continue"], "maxSeconds": 120})");
    EXPECT_EQ(report["result"], "SurvivalLost");
    EXPECT_EQ(Count(report, "Continued"), 1);
    EXPECT_EQ(Count(report, "Died"), 1);
    EXPECT_EQ(Count(report, "GameOver"), 1);
    EXPECT_EQ(report["stats"]["Deaths"], 1);
    EXPECT_EQ(report["stats"]["Type"], "Survival");
    int offers = 0;
    // "phase" is read only after the event is known to be a PhaseChanged, since other kinds of
    // event need not have that member. Swapping the two conditions would lose this guard.
    for (const Json& entry : report["events"])
        offers += entry["event"] == "PhaseChanged" && entry["phase"] == "MaybeContinue" ? 1 : 0;
    EXPECT_EQ(offers, 1); // one continue per run
}

// The answers press the offer's buttons: a video that fails, or one the network does not have,
// buys nothing, the offer stays and the next answer (Cancel when there is none) ends the run.
TEST(Scenario, ContinueAnswersPressTheOffersButtons)
{
    // Seed, tap and answer are the same in each case, so the state of the ads alone decides
    // whether the run continues.
    const struct
    {
        const char* ads;
        int continued;
        const char* error; // besides the fresh save's warning
    } cases[] = {{"Ready", 1, nullptr},
                 {"Fail", 0, "Ad failed to load"},
                 {"Unavailable", 0, "No button \"Continue\" on screen at 5.93 s"},
                 {"Off", 0, "Ads not linked"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.ads);
        const Json report = RunScenario(std::string(R"({"mode": "Survival", "seed": 3, "taps": [0], "maxSeconds": 120,
                                                        "continue": ["Continue"], "ads": ")") + c.ads + "\"}");
        EXPECT_EQ(Count(report, "Continued"), c.continued);
        EXPECT_EQ(Count(report, "GameOver"), 1);
        EXPECT_EQ(report["result"], "SurvivalLost");
        // Starts true for "Ready", which expects no error in particular. The others need an exact
        // match, so the "Unavailable" case also pins the moment of the offer, 5.93 s: a change in
        // the run's timing shows up there.
        bool found = c.error == nullptr;
        for (const Json& error : report["errors"])
            found |= c.error != nullptr && error.get<std::string>() == c.error;
        EXPECT_TRUE(found) << report["errors"].dump();
    }
}

TEST(Scenario, TheSameScenarioReportsTheSameBytes)
{
    // Both runs happen in one process, so anything the first leaves behind that changes the second
    // breaks the equality. Comparing the dumps covers the order of members and the form of numbers
    // as well as the values.
    const std::string text = R"({"mode": "Survival", "seed": 42, "autoplay": true, "maxSeconds": 40,
                                 "settings": {"SurvivalTimeScaler": {"DurationBeforeMaxDifficulty": 20}}})";
    const std::string first = RunScenario(text).dump();
    EXPECT_EQ(first, RunScenario(text).dump());
    // Equal dumps would also come from a report that ignored its scenario. This run, with another
    // seed and without the settings, rules that out.
    EXPECT_NE(first, RunScenario(R"({"mode": "Survival", "seed": 43, "autoplay": true, "maxSeconds": 40})").dump());
}

// The bot is the proof that the content is fair: it completes every shipped level in both modes.
TEST(Scenario, TheBotCompletesEveryShippedLevel)
{
    const GameSettings settings = GameSettings::LoadFromResources();
    // Keeps the loop from passing on an empty or shortened list of levels. With 24 levels and two
    // modes it plays 48 runs.
    ASSERT_GE(settings.Levels().size(), 24u);
    for (const Level& level : settings.Levels())
        for (const char* mode : {"Normal", "Spiral"})
        {
            const Json report = RunScenario(R"({"mode": "Level", "autoplay": true, "seed": 1, "gameplayMode": ")" +
                                    std::string(mode) + R"(", "levelId": )" + std::to_string(level.Id()) + "}");
            EXPECT_EQ(report["result"], "LevelCompleted") << "level " << level.Id() << " " << mode;
            // Completing is not enough: the bot may neither lose a bonus nor die on the way.
            EXPECT_EQ(report["stats"]["BonusKilled"], 0) << "level " << level.Id() << " " << mode;
            EXPECT_EQ(report["stats"]["Deaths"], 0) << "level " << level.Id() << " " << mode;
        }
}

TEST(Scenario, TheBotSurvivesTenMinutesOfGameplay)
{
    // 420 s of running must hold at least 600 s of event time, so the game has to average 600 /
    // 420, about 1.43 times real speed. The run is cut off by maxSeconds, hence InProgress and not
    // a loss.
    const Json report = RunScenario(R"({"mode": "Survival", "autoplay": true, "seed": 7, "maxSeconds": 420})");
    EXPECT_EQ(report["result"], "InProgress");
    EXPECT_EQ(report["phase"], "Play");
    EXPECT_EQ(report["stats"]["Deaths"], 0);
    EXPECT_EQ(report["stats"]["BonusKilled"], 0);
    ASSERT_FALSE(report["events"].empty());
    EXPECT_GE(report["events"].back()["time"].get<double>(), 600.0); // the game speeds up past real time
}

// A level with no text at all plays as an empty level: it ends right after the first tap, and a
// quest that asks for nothing is met.
TEST(Scenario, AnEmptyLevelEndsRightAway)
{
    // AtMost 0 holds from the start, so the quest is met with no moves. The quest is still needed:
    // a level without one ends as LevelFailed.
    const Json report = RunScenario(R"({"mode": "Level", "level": {"text": "",
        "quest": {"Kind": "GameplayQuantityQuest", "Number": "BonusKilled", "Comparison": "AtMost", "Quantity": 0, "Type": "Level"}},
        "taps": [0]})");
    EXPECT_EQ(report["result"], "LevelCompleted");
    // Must come before the get below, which throws when endTime is null.
    ASSERT_TRUE(report["endTime"].is_number());
    EXPECT_LT(report["endTime"].get<double>(), 5.0);
    EXPECT_EQ(Count(report, "Spawned"), 0);
}
