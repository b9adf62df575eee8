#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Support/GameScenarios.h"

using Zarnith::Scenario;
using Json = Scenario::Json;
using TestSupport::ErrorsBesidesTheFreshSave;
using TestSupport::RunScenario;
using TestSupport::Screens;

// A new player with the keyboard alone: the tutorial, the level selection, level 1 played (by the
// bot) to its end, the failed daily login and the dialog's Exit back to the level selection, then
// Escape to the main menu, Escape again for the quit question and Quit.
TEST(NewPlayerFlow, KeysAloneFromTheTutorialThroughALevelBackToTheSelectionAndOut)
{
    const Json report = RunScenario(R"({"mode": "Game", "autoplay": true, "maxSeconds": 45, "actions": [
        {"time": 3.0, "key": "Tab"}, {"time": 3.1, "key": "Return"},
        {"time": 3.5, "key": "Tab"}, {"time": 3.6, "key": "Down"}, {"time": 3.7, "key": "Return"},
        {"time": 4.5, "key": "Tab"}, {"time": 4.6, "key": "Down"}, {"time": 4.7, "key": "Right"}, {"time": 4.8, "key": "Down"},
        {"time": 4.9, "key": "Left"}, {"time": 5.0, "key": "Left"}, {"time": 5.1, "key": "Left"}, {"time": 5.2, "key": "Return"},
        {"time": 6.0, "key": "Tab"}, {"time": 6.05, "key": "Tab"}, {"time": 6.1, "key": "Tab"}, {"time": 6.2, "key": "Return"},
        {"time": 33.0, "key": "Tab"}, {"time": 33.1, "key": "Return"},
        {"time": 35.0, "key": "Tab"}, {"time": 35.1, "key": "Right"}, {"time": 35.2, "key": "Return"},
        {"time": 36.5, "key": "Escape"}, {"time": 37.5, "key": "Escape"}, {"time": 38.5, "press": "Quit"}]})");
    EXPECT_EQ(Screens(report),
              (std::vector<std::string>{"ActivityChanged MainMenu", "PopupShown TutorialPopup", "PopupHidden TutorialPopup",
                                        "ActivityChanged LevelSelection", "PopupShown LevelPopup", "ActivityChanged LevelMode",
                                        "PopupShown GameOverPopup", "PopupShown Popup", "PopupHidden Popup",
                                        "PopupHidden GameOverPopup", "ActivityChanged LevelSelection",
                                        "ActivityChanged MainMenu", "PopupShown Popup"}));
    EXPECT_TRUE(ErrorsBesidesTheFreshSave(report).empty()) << report["errors"].dump();
    EXPECT_EQ(report["save"]["LevelsCompleted"], 1);
    EXPECT_EQ(report["exitCode"], 0);
}

// A survival run ends on the game-over dialog with the skin it unlocked; the skins screen then
// selects it, and the save keeps the choice.
TEST(NewPlayerFlow, TheSkinASurvivalRunUnlockedIsShownThenSelected)
{
    const Json report = RunScenario(R"({"mode": "Game", "seed": 3, "maxSeconds": 22, "actions": [
        {"time": 3, "press": "Continue"}, {"time": 4, "press": "Survival"}, {"time": 6, "tap": true},
        {"time": 12, "press": "Cancel"}, {"time": 14, "press": "Continue"}, {"time": 15, "press": "OK"},
        {"time": 17, "press": "Exit"}, {"time": 18.5, "press": "SkinSelection"}, {"time": 19, "press": "Thorn"},
        {"time": 19.5, "press": "Skin 2"}]})");
    const std::vector<std::string> screens = Screens(report);
    EXPECT_NE(std::find(screens.begin(), screens.end(), "PopupShown UnlockedSkinPopup"), screens.end());
    EXPECT_EQ(screens.back(), "ActivityChanged SkinSelection");
    EXPECT_TRUE(ErrorsBesidesTheFreshSave(report).empty()) << report["errors"].dump();
    EXPECT_EQ(report["save"]["SkinsUnlocked"], 5);
    EXPECT_EQ(report["save"]["ThornSkin"], 2);
}
