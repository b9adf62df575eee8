/*
 * Walks from the main menu through the selection screens into a level and back, by buttons, by
 * keys alone, and once as a separate process following a scenario file. The fixture starts a game
 * on the main menu with autoplay on, so a chosen level is finished without input from the test.
 * Its press helpers retry frame by frame until a button can be pressed, then run a little longer
 * so the next screen is ready. The scenario test instead presses at fixed times and compares the
 * reported order of screens and popups.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Harnesses/ScreenDriver.h"
#include "Flow/GameController.h"
#include "Flow/LevelButton.h"
#include "Persistence/Preferences.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/KeyboardFocus.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Support/PlayableGame.h"
#include "Progression/SkinDatabase.h"
#include "Progression/SkinResolver.h"
#include "Support/ChildProcess.h"

using namespace Zarnith;

namespace
{
GameLaunch MenuLaunch()
{
    GameLaunch launch;
    launch.screen = GameActivity::MainMenu;
    launch.autoplay = true; // the bot plays the level chosen
    return launch;
}

class MenuFlowTest : public ::testing::Test
{
protected:
    // Presses the button as a player would, once it is there, within a few seconds.
    void Press(const char* name, double withinSeconds = 3.0)
    {
        // The limit is counted on the game's clock, which moves with the frames run in the loop,
        // so a slow machine does not shorten it.
        const double end = game.Driver().Clock().Now() + withinSeconds;
        while (!driver.Press(name))
        {
            ASSERT_LT(game.Driver().Clock().Now(), end) << "no button \"" << name << "\"";
            game.Driver().Frame();
        }
        // Gives the screen or dialog just opened time to settle, so that tests can press one
        // button after another without waiting themselves.
        game.Driver().RunFor(0.6);
    }
    // Exit comes once the end of the run has shown what it had to (the skin it unlocked, an
    // error of the daily login): those are closed on the way, as a player would.
    void PressExitAfterTheRun(double withinSeconds)
    {
        const double end = game.Driver().Clock().Now() + withinSeconds;
        while (!driver.Press("Exit"))
        {
            ASSERT_LT(game.Driver().Clock().Now(), end) << "no button \"Exit\"";
            // "Nice!" is tried only when no "OK" could be pressed. Both may fail, and the loop
            // then just waits another frame; a dialog that opens later is closed on a later pass.
            if (!driver.Press("OK"))
                driver.Press("Nice!");
            game.Driver().Frame();
        }
        game.Driver().RunFor(0.6);
    }
    Engine::Scene* Scene(const char* name) { return game.Driver().App().GetSceneManager().GetScene(name); }
    GameController& Controller() { return game.Game()->Resolve<GameController>(); }

    // Must stay above the screen driver, which is built on this game's application and has to be
    // destroyed before it.
    TestSupport::PlayableGame game{MenuLaunch()};
    ScreenDriver driver{game.Driver().App()};
};
} // namespace

TEST_F(MenuFlowTest, ALevelChosenInTheSelectionIsPlayedAndTheSelectionShowsItsCrownAfterwards)
{
    Press("LevelSelection");
    Press("Level 1");
    Press("Play");
    EXPECT_EQ(Controller().Activity(), GameActivity::LevelMode);
    ASSERT_EQ(Controller().CurrentLevel()->Id(), 1);
    PressExitAfterTheRun(90.0); // once the bot has finished the level
    ASSERT_EQ(Controller().Activity(), GameActivity::LevelSelection);

    // Looked up after the return from the level, so that the labels are read from the scene
    // showing now. One completed level out of 24 gives "1/24".
    Engine::Scene& selection = *Scene("LevelSelection");
    EXPECT_EQ(selection.Find("ProgressLabel")->GetComponentInChildren<Engine::Text>()->GetText(), "1/24");
    EXPECT_TRUE(selection.Find("Level 1")->GetComponent<LevelButton>()->ShowsCrown());
    EXPECT_FALSE(selection.Find("Level 2")->GetComponent<LevelButton>()->ShowsCrown());
    // The crown belongs to the normal mode.
    Press("SelectSpiralMode");
    EXPECT_EQ(selection.Find("ProgressLabel")->GetComponentInChildren<Engine::Text>()->GetText(), "0/24");
    EXPECT_FALSE(selection.Find("Level 1")->GetComponent<LevelButton>()->ShowsCrown());
}

TEST_F(MenuFlowTest, ANewlyUnlockedSkinChosenOnTheSkinsScreenIsTheOneThePlayFieldDraws)
{
    SaveController& save = game.Game()->Resolve<SaveController>();
    SkinResolver& resolver = game.Game()->Resolve<SkinResolver>();
    const SkinDatabase& skins = game.Game()->Resolve<SkinDatabase>();
    // Unlocking alone does not select: the resolver still gives the sprite of skin 0. Sprites are
    // compared with those the database holds.
    save.UnlockSkin(Skinnable::Eye, 4);
    EXPECT_EQ(resolver.GetEyeSKin(-1), skins.FindSkin(Skinnable::Eye, 0)->Sprite());

    Press("SkinSelection");
    Press("Skin 4");
    EXPECT_EQ(save.GetSelectedSkinId(Skinnable::Eye), 4);
    // The same resolver now answers differently, so it follows the saved selection without a
    // restart.
    EXPECT_EQ(resolver.GetEyeSKin(-1), skins.FindSkin(Skinnable::Eye, 4)->Sprite());
    Press("Back");
    EXPECT_EQ(Controller().Activity(), GameActivity::MainMenu);
}

// The same road through the program, as a tester drives it.
TEST(MenuFlowScenario, LevelSelectionToALevelAndBackWithItCompleted)
{
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time from overwriting each other's
    // scenario.
    const fs::path path = fs::temp_directory_path() / ("zarnith-menu-flow-" + std::to_string(::getpid()) + ".json");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the child process opens it. Nothing waits for a button here: the level starts at 4.6 and the
    // dialog at its end must be up by 31.0. Of the two back presses, the first closes the skin
    // popup and the second leaves the skins screen.
    std::ofstream(path) << R"({"mode": "Game", "autoplay": true, "actions": [
        {"time": 3.0, "press": "Continue"},
        {"time": 3.5, "press": "LevelSelection"},
        {"time": 4.0, "press": "Level 1"},
        {"time": 4.6, "press": "Play"},
        {"time": 31.0, "press": "OK"},
        {"time": 32.0, "press": "Exit"},
        {"time": 33.0, "press": "Back"},
        {"time": 33.5, "press": "SkinSelection"},
        {"time": 34.0, "press": "Thorn"},
        {"time": 34.5, "press": "Skin 1"},
        {"time": 35.0, "back": true},
        {"time": 35.5, "back": true}
    ], "maxSeconds": 45})";
    const TestSupport::ProcessResult run = TestSupport::RunGame("--headless --scenario " + path.string());
    // Deleted before the first assertion, so that a failed run leaves no file behind.
    fs::remove(path);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    std::vector<std::string> screens;
    for (const auto& entry : report["screens"])
        screens.push_back(entry["event"].get<std::string>() + " " + entry["name"].get<std::string>());
    // The whole sequence must match, so a popup too many or in another order fails as well.
    // LevelPopup has no PopupHidden entry, as Play leads straight into the level.
    EXPECT_EQ(screens, (std::vector<std::string>{
                           "ActivityChanged MainMenu", "PopupShown TutorialPopup", "PopupHidden TutorialPopup",
                           "ActivityChanged LevelSelection", "PopupShown LevelPopup", "ActivityChanged LevelMode",
                           // No daytime server answers a scenario: the daily login's error, shown at the end of
                           // the run before the dialog's buttons; Exit leads back to the level selection.
                           "PopupShown GameOverPopup", "PopupShown Popup", "PopupHidden Popup", "PopupHidden GameOverPopup",
                           "ActivityChanged LevelSelection", "ActivityChanged MainMenu",
                           "ActivityChanged SkinSelection", "PopupShown SkinPopup", "PopupHidden SkinPopup",
                           "ActivityChanged MainMenu"}));
    EXPECT_EQ(report["save"]["LevelsCompleted"], 1);
    EXPECT_EQ(report["errors"].size(), 1u) << report["errors"].dump(); // only the fresh save's notice
}

TEST_F(MenuFlowTest, KeysAloneChooseALevelInTheSelectionAndPlayIt)
{
    // Down and up are queued together and handled in one frame, so each call is one complete
    // stroke.
    const auto key = [this](Engine::KeyCode code) {
        game.Driver().App().GetInput().QueueKeyDown(code);
        game.Driver().App().GetInput().QueueKeyUp(code);
        game.Driver().Frame();
    };
    // Needs something to have the focus, so it is called only after a Tab has given it to a
    // button.
    const auto focused = [] { return Engine::KeyboardFocus::Focused()->GetGameObject().Name(); };
    key(Engine::KeyCode::Tab);
    key(Engine::KeyCode::Down);
    ASSERT_EQ(focused(), "LevelSelection");
    key(Engine::KeyCode::Return);
    game.Driver().RunFor(0.6);
    ASSERT_EQ(Controller().Activity(), GameActivity::LevelSelection);

    key(Engine::KeyCode::Tab);
    EXPECT_EQ(focused(), "Back"); // the first in reading order
    key(Engine::KeyCode::Down);
    EXPECT_EQ(focused(), "SelectNormalMode");
    key(Engine::KeyCode::Right);
    EXPECT_EQ(focused(), "SelectSpiralMode");
    // Down leads from the mode switches into the level buttons at a column that is not checked;
    // the three Lefts then walk to "Level 1", which is.
    key(Engine::KeyCode::Down);
    key(Engine::KeyCode::Left);
    key(Engine::KeyCode::Left);
    key(Engine::KeyCode::Left);
    ASSERT_EQ(focused(), "Level 1");
    key(Engine::KeyCode::Right);
    EXPECT_EQ(focused(), "Level 2");
    // Space activates the focused button here, where Return did on the main menu.
    key(Engine::KeyCode::Space);
    game.Driver().RunFor(0.6);
    // The dialog keeps the focus among its own buttons.
    key(Engine::KeyCode::Tab);
    key(Engine::KeyCode::Tab);
    EXPECT_EQ(focused(), "Practice");
    key(Engine::KeyCode::Tab);
    ASSERT_EQ(focused(), "Play");
    key(Engine::KeyCode::Return);
    game.Driver().Frames(2);
    EXPECT_EQ(Controller().Activity(), GameActivity::LevelMode);
    // Level 2, not the first one, shows that the focused button decided which level is played.
    EXPECT_EQ(Controller().CurrentLevel()->Id(), 2);
}

// The sound switch shows its state by the strike laid over it, whoever changes the preference.
TEST_F(MenuFlowTest, TheSoundSwitchIsStruckThroughWhileTheSoundIsOff)
{
    game.Driver().RunFor(1.0);
    ASSERT_NE(Scene("MainMenu"), nullptr);
    // The strike is looked up on each call, and a missing one counts as not struck; the first
    // check below expects true and so proves that it exists.
    const auto struck = [this] {
        const Engine::GameObject* strike = Scene("MainMenu")->Find("MutedStrike");
        return strike != nullptr && strike->GetComponent<Engine::UiImage>()->IsActiveAndEnabled();
    };
    ASSERT_FALSE(Preferences::Audio()); // the fixture's games start silent
    EXPECT_TRUE(struck());
    Press("ToggleVolume");
    EXPECT_TRUE(Preferences::Audio());
    EXPECT_FALSE(struck());
    // Set past the button and without running a frame, so the switch must react to the change
    // itself, not to its own press.
    Preferences::SetAudio(false);
    EXPECT_TRUE(struck());
}
