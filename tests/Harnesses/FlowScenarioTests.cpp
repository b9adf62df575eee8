#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Harnesses/Scenario.h"
#include "Harnesses/ScenarioRunner.h"
#include "Support/ChildProcess.h"

using namespace Zarnith;
using Json = Scenario::Json;

namespace
{
namespace fs = std::filesystem;

// Runs the scenario through the real program, as a tester would.
nlohmann::json RunThroughTheProgram(const std::string& name, const std::string& text)
{
    const fs::path path = fs::temp_directory_path() / ("zarnith-flow-" + name + "-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << text;
    const TestSupport::ProcessResult run = TestSupport::RunGame("--headless --scenario " + path.string());
    fs::remove(path);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out);
}

Json RunInProcess(const std::string& text) { return ScenarioRunner(Scenario::Parse(text), std::nullopt).Run(); }

std::vector<std::string> Names(const nlohmann::json& report, const char* event)
{
    std::vector<std::string> names;
    for (const auto& entry : report["screens"])
        if (entry["event"] == event)
            names.push_back(entry["name"]);
    return names;
}

std::vector<std::string> ErrorsBut(const nlohmann::json& report, const std::string& ignoredPrefix)
{
    std::vector<std::string> errors;
    for (const auto& error : report["errors"])
        if (error.get<std::string>().rfind(ignoredPrefix, 0) != 0)
            errors.push_back(error);
    return errors;
}

// A fresh save is written on the first run: not a fault of the flow.
constexpr const char* kFreshSave = "Trying to load State from non-existent file";
} // namespace

TEST(FlowScenario, StartupThenMenuThenSurvivalAndBackToTheMenu)
{
    const nlohmann::json report = RunThroughTheProgram("survival", R"({"mode": "Game", "seed": 7, "actions": [
        {"time": 3.0, "press": "Continue"},
        {"time": 3.5, "press": "Survival"},
        {"time": 4.0, "tap": true},
        {"time": 12.0, "press": "Cancel"},
        {"time": 14.0, "press": "OK"},
        {"time": 15.0, "press": "Exit"}
    ]})");
    // The game-over dialog's buttons come a second after it has appeared.
    EXPECT_EQ(Names(report, "ActivityChanged"), (std::vector<std::string>{"MainMenu", "SurvivalMode", "MainMenu"}));
    // The menu opens under the startup logo, once the long-lived scene has loaded.
    EXPECT_GT(report["screens"][0]["time"].get<double>(), 0.45);
    EXPECT_EQ(report["screens"][3]["name"], "SurvivalMode"); // after the new player's tutorial
    EXPECT_EQ(report["screens"][3]["time"], 3.5);
    EXPECT_TRUE(ErrorsBut(report, kFreshSave).empty()) << report["errors"].dump();
    EXPECT_TRUE(report["exitCode"].is_null()); // exiting play goes back to the menu, it does not quit
    EXPECT_EQ(report["save"]["GamesPlayed"], 1);
    EXPECT_GT(report["save"]["BestScore"].get<int>(), 0);
    EXPECT_EQ(report["endTime"], 15.0 + Scenario::kGameTail);
}

// Escape on the main menu asks "Quit Zarnith?": Escape again or Return (its default, Cancel)
// stays, Quit leaves with exit code 0.
TEST(FlowScenario, EscapeOnTheMainMenuAsksBeforeQuitting)
{
    const nlohmann::json report = RunThroughTheProgram("escape", R"({"mode": "Game", "actions": [
        {"time": 3.0, "press": "Continue"}, {"time": 3.5, "back": true}, {"time": 4.0, "back": true},
        {"time": 4.5, "back": true}, {"time": 5.0, "key": "Return"}, {"time": 5.5, "back": true},
        {"time": 6.0, "press": "Quit"}]})");
    std::vector<std::pair<double, std::string>> question;
    for (const auto& entry : report["screens"])
        if (entry["name"] == "Popup")
            question.emplace_back(entry["time"].get<double>(), entry["event"]);
    EXPECT_EQ(question, (std::vector<std::pair<double, std::string>>{
                            {3.5, "PopupShown"}, {4.0, "PopupHidden"}, {4.5, "PopupShown"},
                            {5.0, "PopupHidden"}, {5.5, "PopupShown"}}));
    EXPECT_EQ(report["exitCode"], 0);
    EXPECT_NEAR(report["endTime"].get<double>(), 6.0, 0.02);
    EXPECT_EQ(Names(report, "ActivityChanged"), std::vector<std::string>{"MainMenu"});
}

// Presses under the startup logo reach nobody: the tutorial beneath it is still up when the logo
// has gone, and it counts as seen only once the player could see it.
TEST(FlowScenario, NoInputReachesTheTutorialUnderTheStartupLogo)
{
    const char* underTheLogo = R"({"time": 0.9, "back": true}, {"time": 0.92, "key": "Return"}, {"time": 0.94, "tap": true})";
    const auto tutorial = [](const Json& report) {
        std::vector<std::pair<double, std::string>> events;
        for (const auto& entry : report["screens"])
            if (entry["name"] == "TutorialPopup")
                events.emplace_back(entry["time"].get<double>(), entry["event"]);
        return events;
    };
    const Json covered = RunInProcess(std::string(R"({"mode": "Game", "maxSeconds": 1.0, "actions": [)") +
                                      underTheLogo + "]}");
    ASSERT_EQ(tutorial(covered).size(), 1u) << covered["screens"].dump();
    EXPECT_EQ(tutorial(covered)[0].second, "PopupShown");
    EXPECT_FALSE(covered["preferences"]["tutorialSeen"].get<bool>());

    const Json later = RunInProcess(std::string(R"({"mode": "Game", "actions": [)") + underTheLogo +
                                    R"(, {"time": 3.0, "press": "Continue"}]})");
    EXPECT_TRUE(ErrorsBut(later, kFreshSave).empty()) << later["errors"].dump();
    ASSERT_EQ(tutorial(later).size(), 2u) << later["screens"].dump();
    EXPECT_EQ(tutorial(later)[1], (std::pair<double, std::string>{3.0, "PopupHidden"}));
    EXPECT_TRUE(later["preferences"]["tutorialSeen"].get<bool>());
}

TEST(FlowScenario, AButtonThatIsNotOnScreenIsAnErrorAndTheRunGoesOn)
{
    const Json report = RunInProcess(R"({"mode": "Game", "actions": [
        {"time": 0.5, "press": "Survival"},
        {"time": 3.0, "press": "Continue"},
        {"time": 3.2, "press": "Nowhere"},
        {"time": 3.5, "key": "Tab"},
        {"time": 3.6, "key": "Return"}
    ]})");
    // Under the startup logo the menu cannot be pressed yet; a name nobody has, never.
    EXPECT_EQ(ErrorsBut(report, kFreshSave), (std::vector<std::string>{"No button \"Survival\" on screen at 0.50 s",
                                                                      "No button \"Nowhere\" on screen at 3.20 s"}));
    // Keys alone go on from there.
    EXPECT_EQ(Names(report, "ActivityChanged"), (std::vector<std::string>{"MainMenu", "SurvivalMode"}));
}

TEST(FlowScenario, PopupsAreReportedByClassNameAndTheBackKeyClosesTheTopOneFirst)
{
    const Json report = RunInProcess(R"({"mode": "Game", "actions": [
        {"time": 3.0, "press": "Continue"},
        {"time": 3.5, "press": "Leaderboards"},
        {"time": 6.0, "back": true},
        {"time": 7.0, "back": true},
        {"time": 7.5, "press": "Quit"}
    ]})");
    const std::vector<std::string> shown = Names(report, "PopupShown");
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "TutorialPopup"); // a new player's first dialog
    EXPECT_EQ(shown[1], "Popup");         // the menu's "Loading..." message
    const auto loading = std::find_if(report["screens"].begin(), report["screens"].end(), [](const Json& entry) {
        return entry["event"] == "PopupShown" && entry["name"] == "Popup";
    });
    ASSERT_NE(loading, report["screens"].end());
    EXPECT_EQ((*loading)["time"], 3.5);
    // Every dialog that came up went away again but the last, the second back key's quit question.
    std::vector<std::string> hidden = Names(report, "PopupHidden");
    ASSERT_EQ(shown.back(), "Popup");
    std::vector<std::string> sortedShown(shown.begin(), shown.end() - 1);
    std::sort(sortedShown.begin(), sortedShown.end());
    std::sort(hidden.begin(), hidden.end());
    EXPECT_EQ(hidden, sortedShown);
    EXPECT_EQ(report["exitCode"], 0);
    EXPECT_NEAR(report["endTime"].get<double>(), 7.5, 0.02);
}

// Return and Space press the dialog's (or the screen's) default button without Tab first: the
// tutorial's, the error's OK, the level popup's Play.
TEST(FlowScenario, ReturnOrSpacePressesTheDefaultButton)
{
    const Json report = RunInProcess(R"({"mode": "Game", "offline": true, "actions": [
        {"time": 3.0, "key": "Return"}, {"time": 3.5, "press": "Leaderboards"}, {"time": 4.5, "key": "Return"},
        {"time": 5.0, "press": "LevelSelection"}, {"time": 6.0, "press": "Level 1"}, {"time": 6.5, "key": "Space"}]})");
    std::vector<std::string> screens;
    for (const auto& entry : report["screens"])
        screens.push_back(entry["event"].get<std::string>() + " " + entry["name"].get<std::string>() + " " +
                          Json(entry["time"]).dump());
    EXPECT_EQ(screens, (std::vector<std::string>{
                           "ActivityChanged MainMenu 0.51666665", "PopupShown TutorialPopup 0.53333336",
                           "PopupHidden TutorialPopup 3.0",
                           // Offline the leaderboards are a connection error, whose OK Return presses.
                           "PopupShown Popup 3.5", "PopupHidden Popup 4.5",
                           "ActivityChanged LevelSelection 5.0", "PopupShown LevelPopup 6.0",
                           "ActivityChanged LevelMode 6.5"}));
    EXPECT_TRUE(ErrorsBut(report, kFreshSave).empty()) << report["errors"].dump();
}

// Two back presses 20 ms apart on the skins: the first leaves for the main menu, the second is
// dropped while the screen changes or asks the quit question; the game goes on either way.
TEST(FlowScenario, ADoubleEscapeOnTheSkinsLeavesTheGameRunning)
{
    const Json report = RunInProcess(R"({"mode": "Game", "maxSeconds": 7, "actions": [
        {"time": 3.0, "press": "Continue"}, {"time": 3.5, "press": "SkinSelection"},
        {"time": 5.0, "back": true}, {"time": 5.02, "back": true}]})");
    EXPECT_TRUE(report["exitCode"].is_null());
    EXPECT_EQ(report["endTime"], 7.0);
    EXPECT_EQ(Names(report, "ActivityChanged"), (std::vector<std::string>{"MainMenu", "SkinSelection", "MainMenu"}));
}

// An offline survival run with a continue bought by a video: no dialog opens while the run is in
// Setup or Play (the failed daily login waits for the game over), and the run counts back in.
TEST(FlowScenario, NoDialogOpensOverPlayInAnOfflineRunWithAContinue)
{
    const Json report = RunInProcess(R"({"mode": "Game", "seed": 3, "offline": true, "maxSeconds": 40, "actions": [
        {"time": 3.0, "press": "Continue"}, {"time": 4.0, "press": "Survival"}, {"time": 6.0, "tap": true},
        {"time": 12.5, "press": "Continue"}, {"time": 28.0, "press": "OK"}]})");
    // From the run's start to the offer, and from the offer's end (the continue) to the game over.
    std::vector<std::string> order;
    for (const auto& entry : report["screens"])
        order.push_back(entry["event"].get<std::string>() + " " + entry["name"].get<std::string>());
    const auto at = [&order](const std::string& what) {
        return std::find(order.begin(), order.end(), what) - order.begin();
    };
    ASSERT_LT(at("PopupShown LoseScreen"), static_cast<long>(order.size()));
    EXPECT_EQ(at("PopupShown LoseScreen"), at("ActivityChanged SurvivalMode") + 1);
    EXPECT_EQ(at("PopupShown GameOverPopup"), at("PopupHidden LoseScreen") + 1);
    // The daily login's error comes in the game over's rewards.
    EXPECT_GT(at("PopupShown Popup"), at("PopupShown GameOverPopup"));
    EXPECT_TRUE(ErrorsBut(report, kFreshSave).empty()) << report["errors"].dump();
}
