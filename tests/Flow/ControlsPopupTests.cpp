#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Support/GameScenarios.h"

using Zarnith::Scenario;
using Json = Scenario::Json;

// In Settings' Controls the tap moves from the letters to K and the restart from R to T (A, a tap
// key then, was refused for the restart); the run that follows plays by them: A does nothing, K
// starts it, R held does nothing, T held restarts.
TEST(ControlsPopup, KeysChosenInTheSettingsAreTheRunsKeys)
{
    const Json report = TestSupport::RunScenario(R"({"mode": "Game", "seed": 3, "maxSeconds": 13, "actions": [
        {"time": 3, "press": "Continue"}, {"time": 3.5, "press": "Settings"}, {"time": 4.5, "press": "Controls"},
        {"time": 5.0, "press": "AddRestartKey"}, {"time": 5.1, "key": "A"},
        {"time": 5.3, "press": "ClearTap"}, {"time": 5.5, "press": "AddTapKey"}, {"time": 5.6, "key": "K"},
        {"time": 5.8, "press": "ClearRestart"}, {"time": 6.0, "press": "AddRestartKey"}, {"time": 6.1, "key": "T"},
        {"time": 6.5, "press": "CloseControls"}, {"time": 7.2, "press": "Back"}, {"time": 8.0, "press": "Survival"},
        {"time": 9.0, "key": "A"}, {"time": 9.5, "key": "K"}, {"time": 10.5, "key": "R", "hold": 0.3},
        {"time": 11.5, "key": "T", "hold": 0.3}]})");
    std::vector<std::string> phases;
    for (const Json& entry : report["phases"])
        phases.push_back(entry["phase"].get<std::string>() + "@" + entry["time"].dump());
    EXPECT_EQ(phases, (std::vector<std::string>{"Play@9.5", "GameOver@11.7", "Setup@11.7"}));
    EXPECT_TRUE(TestSupport::ErrorsBesidesTheFreshSave(report).empty()) << report["errors"].dump();
}

// Back is bound like the rest: Backspace added and Clear keeping it alone, Escape is no back key
// any more and Backspace closes the dialog; a pad button answers "Add a key" too. Backspace given
// as the restart's key is refused, and its release, while the dialog waits, closes nothing.
TEST(ControlsPopup, BackAndPadButtonsAreBoundInTheDialog)
{
    const Json report = TestSupport::RunScenario(R"({"mode": "Game", "seed": 3, "maxSeconds": 8, "actions": [
        {"time": 3, "press": "Continue"}, {"time": 3.5, "press": "Settings"}, {"time": 4.5, "press": "Controls"},
        {"time": 5.0, "press": "AddBackKey"}, {"time": 5.1, "key": "Backspace"}, {"time": 5.3, "press": "ClearBack"},
        {"time": 5.5, "press": "AddTapKey"}, {"time": 5.6, "gamepad": "paddle1"},
        {"time": 5.8, "press": "AddRestartKey"}, {"time": 5.9, "key": "Backspace"},
        {"time": 6.2, "key": "Escape"}, {"time": 6.6, "key": "Backspace"}]})");
    std::vector<std::string> controls;
    for (const Json& entry : report["screens"])
        if (entry["name"] == "ControlsPopup")
            controls.push_back(entry["event"].get<std::string>() + "@" + entry["time"].dump());
    EXPECT_EQ(controls, (std::vector<std::string>{"PopupShown@4.5", "PopupHidden@6.6"}));
    EXPECT_EQ(report["preferences"]["controls"],
              "tap=A B C D E F G H I J K L M N O P Q S T U V W X Y Z pad:A pad:X pad:Y pad:LeftShoulder "
              "pad:RightShoulder pad:Paddle1; back=Backspace pad:none; pause=Pause pad:Start; restart=R pad:RightStick");
    EXPECT_TRUE(TestSupport::ErrorsBesidesTheFreshSave(report).empty()) << report["errors"].dump();
}

// Controls that do not read leave the defaults in force, Escape going back among them, and are left
// as they were, with the other preferences, until the player changes one in the dialog.
TEST(ControlsPopup, DamagedControlsAreLeftAsTheyWere)
{
    const Engine::TemporaryFolder folder("zarnith-controls-damaged-test-");
    ASSERT_TRUE(Engine::FileSystem::Default().WriteAtomic(folder.Path() / "config" / "preferences.json",
                                                          R"({"CONTROLS": "tap=A pad:B", "MUSIC_VOLUME": 40})"));
    const Json report = TestSupport::RunScenario(R"({"mode": "Game", "seed": 3, "maxSeconds": 6.5, "actions": [
        {"time": 3, "press": "Continue"}, {"time": 3.5, "press": "Settings"}, {"time": 4.5, "press": "Controls"},
        {"time": 5.5, "key": "Escape"}]})",
                                                 folder.Path());
    std::vector<std::string> controls;
    for (const Json& entry : report["screens"])
        if (entry["name"] == "ControlsPopup")
            controls.push_back(entry["event"].get<std::string>() + "@" + entry["time"].dump());
    EXPECT_EQ(controls, (std::vector<std::string>{"PopupShown@4.5", "PopupHidden@5.5"}));
    EXPECT_EQ(report["preferences"]["controls"], "tap=A pad:B");
    EXPECT_EQ(report["preferences"]["musicVolume"], 40);
    EXPECT_NE(report["errors"].dump().find("pad:B is bound to both tap and back"), std::string::npos);
}

// The pad's A, X, Y and shoulders press the focused button, or without a focus the default one
// (Close), and answer "Add a key" too: the press that answers binds and presses nothing, so the
// dialog neither waits again (K, pressed next, stays a stranger) nor closes. (The first Tab
// focuses the taps' Add a key.)
TEST(ControlsPopup, ThePadPressThatAnswersPressesNoButton)
{
    const struct
    {
        const char* actions;
        const char* controls;
    } cases[] = {
        {R"({"time": 5.2, "key": "Tab"}, {"time": 5.4, "gamepad": "a"}, {"time": 5.6, "gamepad": "a"},
            {"time": 5.8, "key": "K"})",
         "tap=pad:A; back=Escape pad:B pad:Back; pause=Pause pad:Start; restart=R pad:RightStick"},
        {R"({"time": 5.4, "press": "AddRestartKey"}, {"time": 5.6, "gamepad": "rightshoulder"})",
         "tap=pad:none; back=Escape pad:B pad:Back; pause=Pause pad:Start; restart=R pad:RightStick pad:RightShoulder"},
    };
    for (const auto& c : cases)
    {
        const Json report = TestSupport::RunScenario(std::string(R"({"mode": "Game", "seed": 3, "maxSeconds": 6.5, "actions": [
            {"time": 3, "press": "Continue"}, {"time": 3.5, "press": "Settings"}, {"time": 4.5, "press": "Controls"},
            {"time": 5.0, "press": "ClearTap"}, )") + c.actions + "]}");
        EXPECT_EQ(report["preferences"]["controls"], c.controls);
        std::vector<std::string> controls;
        for (const Json& entry : report["screens"])
            if (entry["name"] == "ControlsPopup")
                controls.push_back(entry["event"].get<std::string>());
        EXPECT_EQ(controls, std::vector<std::string>{"PopupShown"}) << c.actions;
    }
}
