/*
 * Drives the whole game from its main menu through a headless-style frame driver: each test queues
 * input or presses a named button, steps frames, then reads the resulting screen, focus, popup or
 * sound state. The fixture launches a new game on the menu for each test, while the sound test
 * builds its own game with audio on. Nothing reacts until frames are stepped, so the checks follow
 * a Frame, Frames or RunFor call. Menu scene pointers hold only while that scene is loaded, which
 * is why the tests look the scene up again after moving between screens.
 */
#include <gtest/gtest.h>

#include "Audio/CommonSfx.h"
#include "Audio/SoundEffect.h"
#include "Audio/SoundEffectJournal.h"
#include "Harnesses/ScreenDriver.h"
#include "Flow/GameController.h"
#include "Flow/MainMenuController.h"
#include "Flow/Popup.h"
#include "Persistence/Preferences.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/KeyboardFocus.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Support/PlayableGame.h"
#include "Support/AllocationCounter.h"

using namespace Zarnith;

namespace
{
// Shared by the fixture and the sound test, so both start on the same screen and differ only in
// how the game is built.
GameLaunch MenuLaunch()
{
    GameLaunch launch;
    launch.screen = GameActivity::MainMenu;
    return launch;
}

class MainMenuTest : public ::testing::Test
{
protected:
    // Looked up on every call rather than stored, because the menu is unloaded and loaded again
    // during some tests. The result is null while the menu is not loaded, and one test relies on
    // that.
    Engine::Scene* Menu() { return game.Driver().App().GetSceneManager().GetScene("MainMenu"); }
    GameController& Controller() { return game.Game()->Resolve<GameController>(); }
    // Queues the press and the release together and then steps one frame, so a single call is a
    // complete tap and leaves no key held for the next one.
    void Key(Engine::KeyCode key)
    {
        game.Driver().App().GetInput().QueueKeyDown(key);
        game.Driver().App().GetInput().QueueKeyUp(key);
        game.Driver().Frame();
    }

    // Must stay declared before driver: members are built in declaration order, and driver takes
    // the application out of game. Destruction runs the other way, so driver goes first.
    TestSupport::PlayableGame game{MenuLaunch()};
    ScreenDriver driver{game.Driver().App()};
};
} // namespace

TEST_F(MainMenuTest, ShowsTheBestScoreAndEveryButtonNamedAfterItsOperation)
{
    // An assertion rather than an expectation, since the lines below dereference the menu and
    // could not go on without it.
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Controller().Activity(), GameActivity::MainMenu);
    game.Game()->Resolve<SaveController>().State().SetBestScore(42);
    // The text is read when the menu opens: leave and come back.
    Controller().PlaySurvival();
    game.Driver().Frames(3);
    Controller().MainMenu();
    game.Driver().Frames(3);
    EXPECT_EQ(Menu()->Find("BestScoreText")->GetComponent<Engine::Text>()->GetText(), "Best Score: 42");
    for (const char* name : {"Survival", "LevelSelection", "SkinSelection", "Credits", "Leaderboards", "ToggleVolume"})
        EXPECT_NE(driver.FindPressable(name), nullptr) << name;
    EXPECT_NE(driver.FindPressable("Levels"), nullptr); // by its label too
    EXPECT_EQ(driver.FindPressable("Cancel"), nullptr);  // the hidden dialog's
}

TEST_F(MainMenuTest, TheVolumeButtonFlipsTheSoundAndItsIcon)
{
    Engine::UiImage& icon = *Menu()->Find("VolumeIcon")->GetComponent<Engine::UiImage>();
    // Both old values are taken before the press, so the test only asks for a change and works
    // whether the sound starts on or off.
    const bool before = Preferences::Audio();
    const auto iconBefore = icon.GetSprite();
    ASSERT_TRUE(driver.Press("ToggleVolume"));
    game.Driver().Frame();
    EXPECT_NE(Preferences::Audio(), before);
    EXPECT_NE(icon.GetSprite(), iconBefore);
    // The preference is reached through static calls and not through the fixture, so the starting
    // value is put back here.
    Preferences::SetAudio(before);
}

TEST_F(MainMenuTest, ThePlayFieldOpensWithinTwoFramesOfThePress)
{
    // These frames run before the press, so the menu's own opening is not part of the count below.
    game.Driver().Frames(30);
    ASSERT_TRUE(driver.Press("Survival"));
    int frames = 0;
    // The cap of 10 makes a play field that never opens fail the check below instead of looping
    // forever. A field that is there after the second frame leaves frames at 2 and passes; a third
    // frame fails.
    while (game.Gameplay() == nullptr && frames < 10)
    {
        game.Driver().Frame();
        ++frames;
    }
    EXPECT_LE(frames, 2);
    EXPECT_EQ(Menu(), nullptr); // the menu is unloaded
}

TEST_F(MainMenuTest, KeysAloneReachAButtonAndPressIt)
{
    Key(Engine::KeyCode::Tab);
    ASSERT_NE(Engine::KeyboardFocus::Focused(), nullptr);
    EXPECT_EQ(Engine::KeyboardFocus::Focused()->GetGameObject().Name(), "Survival"); // the first in reading order
    Key(Engine::KeyCode::Down);
    EXPECT_EQ(Engine::KeyboardFocus::Focused()->GetGameObject().Name(), "LevelSelection");
    // Back to Survival, so that the three Tabs that follow count from the first button and end on
    // Settings.
    Key(Engine::KeyCode::Up);
    Key(Engine::KeyCode::Tab);
    Key(Engine::KeyCode::Tab);
    Key(Engine::KeyCode::Tab);
    EXPECT_EQ(Engine::KeyboardFocus::Focused()->GetGameObject().Name(), "Settings"); // beside the skins
    Key(Engine::KeyCode::Tab); // Credits, in the row below
    Key(Engine::KeyCode::Right);
    EXPECT_EQ(Engine::KeyboardFocus::Focused()->GetGameObject().Name(), "Leaderboards");
    Key(Engine::KeyCode::Up);
    EXPECT_EQ(Engine::KeyboardFocus::Focused()->GetGameObject().Name(), "Settings");
    // Two rows up from Settings is Survival again. The focus is not checked here; the survival
    // activity at the end proves which button Return pressed.
    Key(Engine::KeyCode::Up);
    Key(Engine::KeyCode::Up);
    Key(Engine::KeyCode::Return);
    game.Driver().Frames(2);
    EXPECT_EQ(Controller().Activity(), GameActivity::SurvivalMode);
}

TEST_F(MainMenuTest, TheDialogKeepsTheFocusAndTheBackKey)
{
    Popup& popup = *Menu()->Find("LeaderboardsPopup")->GetComponent<Popup>();
    // Puts the focus on a menu button before the dialog opens, so the test also covers a focus
    // that has to move from under it.
    Key(Engine::KeyCode::Tab);
    popup.Show("Loading...", "Requesting leaderboards to the server");
    game.Driver().RunFor(0.5);
    // The menu's buttons lie under the dialog: neither a tap nor the keys reach them.
    EXPECT_EQ(driver.FindPressable("Survival"), nullptr);
    Key(Engine::KeyCode::Tab);
    EXPECT_EQ(Engine::KeyboardFocus::Focused()->GetGameObject().Name(), "Cancel");
    // An arrow must not carry the focus out of the dialog to the menu's buttons, so it stays on
    // Cancel.
    Key(Engine::KeyCode::Down);
    EXPECT_EQ(Engine::KeyboardFocus::Focused()->GetGameObject().Name(), "Cancel");
    // The back key closes the dialog, not the game.
    Key(Engine::KeyCode::Escape);
    game.Driver().RunFor(0.5);
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_FALSE(game.Driver().App().IsQuitting());
}

// The back key on the menu asks before leaving: Escape again (or Cancel, or Return) stays, Quit
// leaves with exit code 0.
TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuitting)
{
    Popup& question = *Menu()->Find("QuitQuestion")->GetComponent<Popup>();
    // Opens the question from the plain menu and checks that it is up with the right title.
    // Calling it again after each answer also proves that the question can be asked more than
    // once.
    const auto ask = [&] {
        Key(Engine::KeyCode::Escape);
        game.Driver().RunFor(0.5);
        EXPECT_TRUE(question.IsVisible());
        EXPECT_EQ(Menu()->Find("QuitQuestion")->GetComponentInChildren<Engine::Text>()->GetText(),
                  MainMenuController::kQuitTitle);
    };
    for (Engine::KeyCode answer : {Engine::KeyCode::Escape, Engine::KeyCode::Return})
    {
        ask();
        Key(answer);
        game.Driver().RunFor(0.5);
        EXPECT_FALSE(question.IsVisible());
        EXPECT_FALSE(game.Driver().App().IsQuitting());
    }
    // The question has to be open once more here, as Quit is one of the dialog's buttons and the
    // loop left it closed.
    ask();
    ASSERT_TRUE(driver.Press("Quit"));
    game.Driver().Frame();
    EXPECT_TRUE(game.Driver().App().IsQuitting());
    EXPECT_EQ(game.Driver().App().ExitCode(), 0);
}

TEST_F(MainMenuTest, AMenuFrameAndAnAnimatingDialogsFrameAllocateNothing)
{
    // Warm-up: first-time allocations and pending saves are let through before counting starts, so
    // the scope below sees only the steady state.
    game.Driver().Frames(120);
    game.SettleSaves();
    {
        TestSupport::AllocationScope allocations;
        game.Driver().Frames(120);
        EXPECT_EQ(allocations.Count(), 0u) << "menu frames";
    }
    Popup& popup = *Menu()->Find("LeaderboardsPopup")->GetComponent<Popup>();
    popup.Show();
    // Stepped outside the counted scope, because starting the tween is allowed to allocate and
    // only the frames after it are not.
    game.Driver().Frame(); // the show starts its tween
    {
        TestSupport::AllocationScope allocations;
        game.Driver().Frames(10);
        EXPECT_EQ(allocations.Count(), 0u) << "frames of the show animation";
        EXPECT_TRUE(popup.IsVisible());
    }
}

TEST(ScreenSounds, TheMenusButtonsAndThePlayFieldsClick)
{
    // Built here instead of through the fixture, whose game is launched without the audio
    // argument.
    TestSupport::PlayableGame game(MenuLaunch(), /*audio*/ true);
    Engine::Application& app = game.Driver().App();
    auto& journal = app.GetService<Moltrask::SoundEffectJournal>();
    journal.StartRecording(64);
    const Moltrask::SoundEffect* click = game.Game()->Resolve<CommonSfx>().ButtonSfx();
    ASSERT_NE(click, nullptr);
    // Counts the journal entries whose clip is one of the click's variants, so it does not matter
    // which variant was played. The total runs on from the start of recording: 1 after Survival, 2
    // after Pause, not 1 each time. A clip listed under two variants would count twice.
    const auto clicks = [&] {
        int count = 0;
        for (const auto& entry : journal.Entries())
            for (const auto& variant : click->Clips())
                count += entry.clip == variant.Clip ? 1 : 0;
        return count;
    };
    ScreenDriver driver(app);
    game.Driver().Frames(30);
    ASSERT_TRUE(driver.Press("Survival"));
    game.Driver().Frames(3);
    EXPECT_EQ(clicks(), 1);
    // Guards the Pause press below, which needs the play field's own buttons.
    ASSERT_NE(game.Gameplay(), nullptr);
    game.Driver().Frames(30);
    ASSERT_TRUE(driver.Press("Pause"));
    game.Driver().Frames(2);
    EXPECT_EQ(clicks(), 2);
    journal.StopRecording();
}
