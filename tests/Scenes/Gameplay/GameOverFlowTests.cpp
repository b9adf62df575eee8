#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Replays/ReplayLibrary.h"
#include "Support/GameScenarios.h"

using Zarnith::Scenario;
using Json = Scenario::Json;
using TestSupport::ErrorsBesidesTheFreshSave;
using TestSupport::RunScenario;
using TestSupport::Screens;

namespace
{
// A new player's survival run declined at the offer: the tutorial first, and at the end the failed
// daily login (scenarios are offline) before the dialog's buttons.
const std::vector<std::string> kDeclinedFirstRun{
    "ActivityChanged MainMenu",  "PopupShown TutorialPopup",  "PopupHidden TutorialPopup",
    "ActivityChanged SurvivalMode", "PopupShown LoseScreen",   "PopupHidden LoseScreen",
    "PopupShown GameOverPopup",  "PopupShown Popup",          "PopupHidden Popup",
    "PopupHidden GameOverPopup", "ActivityChanged MainMenu"};
} // namespace

// A survival run declined at the continue offer ends on the game-over dialog, whose buttons wait
// for what the run unlocked, the pending error and the compulsory video that is due; Exit then
// leads back to the main menu.
TEST(GameOverFlow, TheOfferTheVideoThenTheButtonsThenTheMainMenu)
{
    const Json report = RunScenario(R"({"mode": "Game", "maxSeconds": 40, "seed": 3,
        "settings": {"CompulsoryAdSystem": {"TimeBetweenAds": 0}},
        "actions": [{"time": 3, "press": "Continue"}, {"time": 4, "press": "Survival"}, {"time": 6, "tap": true},
                    {"time": 12, "press": "Cancel"}, {"time": 15, "press": "OK"},
                    {"time": 18, "press": "Exit"}, {"time": 25, "press": "Exit"}]})");
    EXPECT_EQ(Screens(report), kDeclinedFirstRun);
    // At 18 s the video still plays over the dialog, whose buttons have not come yet.
    EXPECT_EQ(ErrorsBesidesTheFreshSave(report), std::vector<std::string>{"No button \"Exit\" on screen at 18.00 s"});
    EXPECT_EQ(report["save"]["GamesPlayed"], 1);
}

// The back key opens the pause menu and closes it, and closes the settings opened from it (where a
// press works as ever); Quit to menu (pressed by its label) leaves the run.
TEST(GameOverFlow, TheBackKeyOpensAndClosesThePauseMenuWhichQuitsToTheMenu)
{
    const Json report = RunScenario(R"({"mode": "Game", "maxSeconds": 14, "seed": 3,
        "actions": [{"time": 3, "press": "Continue"}, {"time": 4, "press": "Survival"}, {"time": 5, "tap": true},
                    {"time": 6, "back": true}, {"time": 7, "back": true}, {"time": 8, "back": true},
                    {"time": 9, "press": "Settings"}, {"time": 9.5, "press": "MusicVolumeDown"},
                    {"time": 10, "back": true}, {"time": 11, "press": "Quit to menu"}]})");
    EXPECT_EQ(report["preferences"]["musicVolume"], 95);
    EXPECT_EQ(Screens(report),
              (std::vector<std::string>{"ActivityChanged MainMenu", "PopupShown TutorialPopup", "PopupHidden TutorialPopup",
                                        "ActivityChanged SurvivalMode", "PopupShown PauseMenu", "PopupHidden PauseMenu",
                                        "PopupShown PauseMenu", "PopupHidden PauseMenu", "ActivityChanged MainMenu"}));
    EXPECT_TRUE(ErrorsBesidesTheFreshSave(report).empty()) << report["errors"].dump();
}

// Keys alone: Tab and the arrows reach every dialog's buttons, Return presses them.
TEST(GameOverFlow, TheEndOfARunWorksWithKeysAlone)
{
    const Json report = RunScenario(R"({"mode": "Game", "maxSeconds": 20, "seed": 3,
        "actions": [{"time": 3, "key": "Tab"}, {"time": 3.1, "key": "Return"}, {"time": 4, "press": "Survival"},
                    {"time": 6, "tap": true},
                    {"time": 12.1, "key": "Tab"}, {"time": 12.2, "key": "Right"}, {"time": 12.3, "key": "Return"},
                    {"time": 14, "key": "Tab"}, {"time": 14.1, "key": "Return"},
                    {"time": 17, "key": "Tab"}, {"time": 17.1, "key": "Right"}, {"time": 17.2, "key": "Return"}]})");
    EXPECT_EQ(Screens(report), kDeclinedFirstRun);
    EXPECT_TRUE(ErrorsBesidesTheFreshSave(report).empty()) << report["errors"].dump();
}

// The back key declines the offer, closes the dialogs over the game-over dialog and, once its
// buttons are there, leaves as Exit does; pressed while they have not come, it does nothing.
TEST(GameOverFlow, TheBackKeyDeclinesTheOfferAndLeavesTheGameOverDialog)
{
    const Json report = RunScenario(R"({"mode": "Game", "maxSeconds": 20, "seed": 3,
        "actions": [{"time": 3, "press": "Continue"}, {"time": 4, "press": "Survival"}, {"time": 6, "tap": true},
                    {"time": 11.5, "back": true}, {"time": 12.5, "back": true}, {"time": 14, "back": true},
                    {"time": 17, "back": true}]})");
    EXPECT_EQ(Screens(report), kDeclinedFirstRun);
    EXPECT_EQ(report["screens"][9]["time"], 17.0);
    EXPECT_TRUE(report["exitCode"].is_null());
}

// Watch on the game-over dialog plays the run again from its replay (each phase at the same moment
// of its run) and comes back to the dialog, its buttons up a second after the result: no second
// video (one played at the run's end), no second game counted, no second replay kept, no second
// login day. The viewer's own tap and tap key during the watch are not the run's. Restart from
// there is a real run again: given up with the restart key, it counts and is kept.
TEST(GameOverFlow, WatchPlaysTheRunAgainAndReturnsToTheDialogChangingNothing)
{
    const Engine::TemporaryFolder folder("zarnith-watch-test-");
    const Json report = RunScenario(R"({"mode": "Game", "maxSeconds": 41, "seed": 3,
        "settings": {"CompulsoryAdSystem": {"TimeBetweenAds": 5}},
        "actions": [{"time": 3, "press": "Continue"}, {"time": 4, "press": "Survival"}, {"time": 5, "tap": true},
                    {"time": 13, "press": "Cancel"}, {"time": 15, "press": "OK"}, {"time": 19, "press": "Watch"},
                    {"time": 25, "press": "Watch"}, {"time": 25.8, "tap": true}, {"time": 28, "key": "A"},
                    {"time": 36, "press": "Restart"}, {"time": 38, "tap": true},
                    {"time": 39, "key": "R", "hold": 0.25}]})",
                                    folder.Path());
    std::vector<std::pair<double, std::string>> phases;
    for (const Json& entry : report["phases"])
        phases.emplace_back(entry["time"].get<double>(), entry["phase"].get<std::string>());
    ASSERT_EQ(phases.size(), 9u) << report["phases"].dump();
    // The watch is rebuilt at 25.3 s and stands in Setup as long as the run did (1 s).
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(phases[3 + i].second, phases[i].second);
        EXPECT_NEAR(phases[3 + i].first - 26.3, phases[i].first - 5.0, 1e-6) << phases[3 + i].second;
    }
    EXPECT_EQ(phases[6], (std::pair<double, std::string>{38.0, "Play"}));
    EXPECT_EQ(phases[7].second, "GameOver");

    const std::vector<std::string> screens = Screens(report);
    const std::vector<std::string> afterFirstEnd(screens.begin() + 9, screens.end());
    EXPECT_EQ(afterFirstEnd, (std::vector<std::string>{"PopupHidden GameOverPopup", "ActivityChanged SurvivalMode", "PopupShown LoseScreen",
                                                        "PopupHidden LoseScreen", "PopupShown GameOverPopup",
                                                        "PopupHidden GameOverPopup", "ActivityChanged SurvivalMode"}));
    EXPECT_EQ(report["screens"][13]["time"], 34.3);
    // At 19 s the video due at the run's end plays; at 36 s the dialog is back with its buttons.
    EXPECT_EQ(ErrorsBesidesTheFreshSave(report), std::vector<std::string>{"No button \"Watch\" on screen at 19.00 s"});
    EXPECT_EQ(report["save"]["GamesPlayed"], 2);
    EXPECT_EQ(report["daysLoggedIn"], 0);
    const Zarnith::ReplayLibrary library(folder.Path(), Engine::FileSystem::Default());
    EXPECT_EQ(library.Recent().size(), 2u);
}

// A level maker's test play goes back to the editor when its field closes: its dialog offers no
// Watch, and its other buttons are there as ever.
TEST(GameOverFlow, ATestPlayOffersNoWatch)
{
    for (const char* button : {"Watch", "Exit"})
    {
        SCOPED_TRACE(button);
        const Json report = RunScenario(std::string(R"({"mode": "Game", "maxSeconds": 24, "autoplay": true, "actions": [
            {"time": 3.0, "press": "Continue"}, {"time": 4.0, "press": "Create"},
            {"time": 5.0, "press": "CellA1"}, {"time": 5.2, "press": "CellB3"}, {"time": 6.4, "press": "TestPlay"},
            {"time": 16.0, "press": "Continue"}, {"time": 21.0, "press": "OK"}, {"time": 22.5, "press": ")") +
                                        button + R"("}]})");
        const std::vector<std::string> errors = ErrorsBesidesTheFreshSave(report);
        EXPECT_EQ(errors, button == std::string("Watch") ? std::vector<std::string>{"No button \"Watch\" on screen at 22.50 s"}
                                                         : std::vector<std::string>{});
    }
}
