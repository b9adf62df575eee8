/*
 * Plays whole runs through a driven test game and checks what the dialogs over the field show, in
 * which order, and what their buttons and the back key do to the run. The fixture owns one game,
 * looks objects up by name and turns presses, keys and waits into frames; LevelLaunch and
 * SurvivalLaunch say which run it starts. The tests pass time by driving frames, so they alternate
 * an input with a wait long enough for a dialog to animate, then compare the run's phase with the
 * dialog's own state. Waits for a phase end quietly at their time limit, which is why a test
 * asserts the phase before it relies on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Flow/GameController.h"
#include "Flow/GameOverPopup.h"
#include "Flow/LoseScreen.h"
#include "Flow/PauseMenu.h"
#include "Flow/SceneNavigator.h"
#include "Gameplay/Core/GameplayController.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Core/ResumeCountIn.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Persistence/Preferences.h"
#include "Platform/Ads/VideoAds.h"
#include "Services/ICompulsoryAdSystem.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Support/PlayableGame.h"
#include "Scenes/Gameplay/DeathHold.h"
#include "Scenes/Game/GameScene.h"
#include "Support/AllocationCounter.h"

using namespace Zarnith;

namespace
{
// The references handed out point into the gameplay scene. They survive a restart, which keeps the
// scene, but not Quit or Exit, after which the scene manager has no "Gameplay" any more.
class PlayField
{
public:
    // Without audio the music switch of the display stays hidden, so a test of that switch has to
    // ask for it.
    explicit PlayField(GameLaunch launch, bool audio = false) : m_game(std::move(launch), audio) {}

    TestSupport::PlayableGame& Game() { return m_game; }
    GameplayPhase Phase() { return m_game.State().Phase(); }
    // Hidden objects must be found too, since Shown asks about closed dialogs. A missing name
    // throws, which gtest reports as a failure of the running test, where following a null pointer
    // would end the whole test program.
    Engine::GameObject& Object(const char* name)
    {
        Engine::GameObject* object = m_game.GameplayScene().Find(name);
        if (object == nullptr)
            throw std::runtime_error(std::string("no object ") + name);
        return *object;
    }
    // Looks at the whole chain of parents: a button that is active itself still counts as hidden
    // while its dialog is closed.
    bool Shown(const char* name) { return Object(name).ActiveInHierarchy(); }
    // Closes the game-wide dialogs the end of a run shows before its buttons (the skin it
    // unlocked, a pending error), each once it is up, until the game-over dialog moves on.
    void CloseTheRewards(const GameOverPopup& popup)
    {
        // These dialogs live in the game scene, not in the gameplay scene that Object searches.
        // Either may be absent, so a failed lookup here is skipped and does not throw.
        Engine::Scene* game = m_game.Driver().App().GetSceneManager().GetScene(GameScene::kName);
        // Checks ten times a second for at most about ten seconds, then returns whatever the phase
        // is; callers check the phase afterwards. The poll can notice the change up to 0.1 s late,
        // which later waits have to allow for.
        for (double waited = 0.0; popup.Phase() == GameOverPhase::ShowRewards && waited < 10.0; waited += 0.1)
        {
            for (const auto& [dialog, button] : {std::pair{"UnlockedSkinPopup", "Continue"}, std::pair{"ErrorPopup", "Cancel"}})
                if (Engine::GameObject* root = game->Find(dialog); root != nullptr && root->ActiveInHierarchy())
                    if (Engine::GameObject* found = Below(root->GetTransform(), button))
                        found->GetComponent<Engine::Button>()->Click();
            // Time has to pass in each round, both for a clicked dialog to go away and for the
            // next one to come up.
            RunFor(0.1);
        }
    }
    // A press of a button of a dialog (or of the display, "Hud"), as a click on it does: a
    // button that is not on screen does not answer.
    void Press(const char* dialog, const char* name)
    {
        // A wrong name throws even when the dialog is closed; only a button that exists but is
        // hidden is passed over.
        Engine::GameObject& button = Object(dialog, name);
        if (button.ActiveInHierarchy())
            button.GetComponent<Engine::Button>()->Click();
        // The frame runs whether or not the click was given, so a press takes one frame either way
        // and the checks after it see the state at the end of that frame.
        m_game.Driver().Frame();
    }
    // The named object itself must carry the Popup component; a child that carries it is not
    // enough.
    template <class Popup>
    Popup& Dialog(const char* name)
    {
        return *Object(name).GetComponent<Popup>();
    }
    void RunFor(double seconds) { m_game.Driver().RunFor(seconds); }
    // Down and up go into separate frames, so the game sees a full press and the key is free again
    // for the next call. One key therefore costs two frames.
    void Key(Engine::KeyCode key)
    {
        m_game.Driver().App().GetInput().QueueKeyDown(key);
        m_game.Driver().Frame();
        m_game.Driver().App().GetInput().QueueKeyUp(key);
        m_game.Driver().Frame();
    }
    // Searches only below the dialog, because names repeat between dialogs: "Restart" is a button
    // of both the pause menu and the game-over dialog.
    Engine::GameObject& Object(const char* dialog, const char* name)
    {
        Engine::GameObject* object = Below(Object(dialog).GetTransform(), name);
        if (object == nullptr)
            throw std::runtime_error(std::string("no object ") + name + " in " + dialog);
        return *object;
    }
    bool Shown(const char* dialog, const char* name) { return Object(dialog, name).ActiveInHierarchy(); }
    std::string Text(const char* dialog, const char* name)
    {
        return Object(dialog, name).GetComponent<Engine::Text>()->GetText();
    }
    // The phase is tested before each frame, so this returns at the end of the frame that reached
    // it, or at once if the run is already there. Each frame counts as 1/60 s: a limit of 120 s is
    // about 7200 frames.
    void RunUntil(GameplayPhase phase, double seconds)
    {
        for (double t = 0; t < seconds && Phase() != phase; t += 1.0 / 60.0)
            m_game.Driver().Frame();
    }

    // The end of a run by a death holds the field still before its dialog comes.
    void RunUntilTheDialog(GameplayPhase phase, double seconds)
    {
        RunUntil(phase, seconds);
        // The phase changes at the death itself but the dialog waits for the hold, so a check made
        // right after RunUntil would still find it closed. The hold is also waited out when the
        // phase was not reached.
        RunFor(DeathHold::kHoldSeconds);
    }

    // Static, so that a test that builds its own game without this fixture can use it too.
    static Engine::GameObject* Below(Engine::Transform& parent, const char* name)
    {
        return TestSupport::Below(parent, name);
    }

private:
    TestSupport::PlayableGame m_game;
};

// The seed and everything else keep their defaults; the level id alone turns the launch from
// survival into a level.
GameLaunch LevelLaunch(int id)
{
    GameLaunch launch;
    launch.levelId = id;
    return launch;
}

// Survival that reaches the continue offer early, with the house-ad networks answering so.
GameLaunch SurvivalLaunch(const char* placements = "Ready", float timeBetweenAds = 200.0f)
{
    // The placements word sets how the ad networks answer: the tests use "Ready", "Fail" and
    // "Unavailable". The time between ads sets when a compulsory video is due: 0 makes it due by
    // the first game over, while the default of 200 s keeps it out of the tests that are not about
    // it.
    Scenario scenario;
    scenario.settings = Scenario::Json{{"Ads", {{"Placements", placements}}},
                                       {"CompulsoryAdSystem", {{"TimeBetweenAds", timeBetweenAds}}}};
    // The overrides are applied to the settings the game ships with, so the file must be readable
    // from the resources folder.
    const std::string shipped =
        *Engine::FileSystem::Default().ReadAll(Engine::Resources::Folder() / GameSettings::kFileName);
    GameLaunch launch;
    // A fixed seed keeps the run repeatable, so the offer comes within the time the tests wait for
    // it.
    launch.seed = 3u;
    launch.settingsText = scenario.SettingsText(shipped);
    return launch;
}
} // namespace

TEST(PlayFieldScreens, TheDisplayPausesIntoThePauseMenuAndALevelHasNoMusicSwitch)
{
    PlayField field(LevelLaunch(1));
    EXPECT_TRUE(field.Shown("Hint"));
    EXPECT_EQ(field.Text("Hud", "TitleText"), "Level 1  \xC2\xB7  First light");
    field.Game().Tap();
    EXPECT_EQ(field.Phase(), GameplayPhase::Play);
    EXPECT_FALSE(field.Shown("Hint"));

    field.Press("Hud", "Pause");
    EXPECT_EQ(field.Phase(), GameplayPhase::Pause);
    EXPECT_TRUE(field.Dialog<PauseMenu>("PauseMenu").IsVisible());
    // The display's own pause button goes away while the menu is open, so it cannot be pressed a
    // second time.
    EXPECT_FALSE(field.Shown("Hud", "Pause"));
    field.RunFor(0.5);
    field.Press("PauseMenu", "Resume");
    EXPECT_EQ(field.Phase(), GameplayPhase::Play);
    // Resume sets the phase within the frame of the press, but the menu stays up while it animates
    // away; only after this wait can it be expected to be gone.
    field.RunFor(0.5);
    EXPECT_FALSE(field.Shown("PauseMenu"));

    EXPECT_FALSE(field.Shown("Hud", "MusicSfx")); // a level keeps its drum whatever the choice
}

// In survival with the sound on, the music switch names what a tap switches to.
TEST(PlayFieldScreens, TheMusicSwitchOfSurvivalShowsWhatATapSwitchesTo)
{
    {
        // The inner block ends this game before the silent one is built, since both read the same
        // static Preferences.
        PlayField field(GameLaunch{}, true);
        Preferences::SetAudioType(AudioType::Music);
        field.Game().Tap();
        ASSERT_TRUE(field.Shown("Hud", "MusicSfx"));
        // Reads the sprite anew on each call. Sprites are compared by pointer, so the second
        // switch has to bring back the very same one, not just a similar picture.
        const auto icon = [&field] { return field.Object("Hud", "MusicSfxIcon").GetComponent<Engine::UiImage>()->GetSprite(); };
        const auto beats = icon();
        field.Press("Hud", "MusicSfx");
        EXPECT_EQ(Preferences::AudioType(), AudioType::Sfx);
        EXPECT_EQ(field.Phase(), GameplayPhase::Play); // the button's press is not a tap
        EXPECT_NE(icon(), beats);
        field.Press("Hud", "MusicSfx");
        EXPECT_EQ(icon(), beats);
    }

    PlayField silent(GameLaunch{});
    EXPECT_FALSE(silent.Shown("Hud", "MusicSfx"));
}

// Any key taps except the back key.
TEST(PlayFieldScreens, KeysTapLikeTheTouchSurface)
{
    PlayField field(LevelLaunch(1));
    // The orientation counts the taps that reached the eye, which shows whether a key was taken as
    // a tap or kept by the menu.
    Orbix& eye = field.Game().Gameplay()->Resolve<Orbix>();
    field.Key(Engine::KeyCode::Escape);
    EXPECT_EQ(field.Phase(), GameplayPhase::Pause);
    field.RunFor(0.5);
    field.Key(Engine::KeyCode::Escape);
    // The pause remembers where it came from: opened before the first tap, it returns to Setup,
    // and neither press of the back key has turned the eye.
    EXPECT_EQ(field.Phase(), GameplayPhase::Setup);
    EXPECT_EQ(eye.CurrentOrientation(), 0);
    field.RunFor(0.5);
    field.Key(Engine::KeyCode::K);
    // The first tap does two things at once: it starts the run and turns the eye from 0 to 1. The
    // next key then turns it to 2.
    EXPECT_EQ(field.Phase(), GameplayPhase::Play);
    EXPECT_EQ(eye.CurrentOrientation(), 1);
    field.Key(Engine::KeyCode::Space);
    EXPECT_EQ(eye.CurrentOrientation(), 2);
}

// The back key opens the pause menu and closes it again, one press one step: before the first tap
// the run comes back to "Tap to start", in play to play.
TEST(PlayFieldScreens, TheBackKeyOpensAndClosesThePauseMenu)
{
    PlayField field(LevelLaunch(1));
    for (int round = 0; round < 3; ++round)
    {
        // Round 0 pauses before the first tap and comes back to Setup, then K starts the run.
        // Rounds 1 and 2 pause during play and come back to Play.
        const GameplayPhase resumed = round == 0 ? GameplayPhase::Setup : GameplayPhase::Play;
        field.Key(Engine::KeyCode::Escape);
        EXPECT_EQ(field.Phase(), GameplayPhase::Pause);
        EXPECT_TRUE(field.Dialog<PauseMenu>("PauseMenu").IsVisible());
        EXPECT_FALSE(field.Shown("Hud", "Hint"));
        field.RunFor(0.5);
        field.Key(Engine::KeyCode::Escape);
        EXPECT_EQ(field.Phase(), resumed);
        // The hint belongs to Setup, so it returns in round 0 and stays away once the run has
        // started.
        EXPECT_EQ(field.Shown("Hud", "Hint"), round == 0);
        if (round == 0)
        {
            field.RunFor(0.5);
            field.Key(Engine::KeyCode::K);
            continue;
        }
        EXPECT_FALSE(field.Dialog<PauseMenu>("PauseMenu").IsVisible());
        field.RunFor(0.5);
    }
}

// Takes three ways out of one pause menu: settings and back, restart, then quit. The settings are
// a scene of their own, so whether they are open is asked of the scene manager and not of the
// fixture.
TEST(PlayFieldScreens, ThePauseMenuOpensTheSettingsOverTheRunRestartsAndQuitsToTheMenu)
{
    PlayField field(LevelLaunch(1));
    field.Game().Tap();
    field.RunFor(2.0);
    field.Key(Engine::KeyCode::Escape);
    field.RunFor(0.5);
    Engine::SceneManager& scenes = field.Game().Driver().App().GetSceneManager();
    field.Press("PauseMenu", "Settings");
    field.RunFor(0.5);
    EXPECT_NE(scenes.GetScene("Settings"), nullptr);
    EXPECT_EQ(field.Phase(), GameplayPhase::Pause) << "the run waits under the settings";
    // One press closes only what is on top. If the menu below took it as well, the run would
    // resume and the next check would find Play.
    field.Key(Engine::KeyCode::Escape);
    field.RunFor(0.5);
    EXPECT_EQ(scenes.GetScene("Settings"), nullptr);
    EXPECT_EQ(field.Phase(), GameplayPhase::Pause) << "the back key closes the settings, not the pause";
    EXPECT_TRUE(field.Dialog<PauseMenu>("PauseMenu").IsVisible());
    field.Press("PauseMenu", "Restart");
    field.Press("PauseMenu", "Restart"); // during the hide: nothing more
    field.RunFor(0.5);
    EXPECT_EQ(field.Phase(), GameplayPhase::Setup);

    field.Game().Tap();
    field.Key(Engine::KeyCode::Escape);
    field.RunFor(0.5);
    field.Press("PauseMenu", "Quit");
    field.RunFor(0.5);
    EXPECT_EQ(field.Game().Game()->Resolve<GameController>().Activity(), GameActivity::MainMenu);
    EXPECT_EQ(field.Game().Driver().App().GetSceneManager().GetScene("Gameplay"), nullptr);
}

TEST(PlayFieldScreens, TheGameOverDialogShowsTheResultThenItsButtonsAndRestartsInPlace)
{
    PlayField field(LevelLaunch(2));
    field.Game().Tap();
    field.RunUntilTheDialog(GameplayPhase::GameOver, 120.0);
    // Stops the test here if the run outlived the wait, as nothing below holds without a game
    // over.
    ASSERT_EQ(field.Phase(), GameplayPhase::GameOver);
    auto& popup = field.Dialog<GameOverPopup>("GameOver");
    EXPECT_EQ(popup.Phase(), GameOverPhase::ShowResult);
    EXPECT_EQ(field.Text("GameOver", "TitleText"), GameOverPopup::TitleOf(field.Game().State().Result()));
    EXPECT_NE(field.Text("GameOver", "MessageText").find("Score"), std::string::npos);
    EXPECT_FALSE(field.Shown("GameOver", "Restart"));
    // No compulsory video this early: one second after the dialog appeared, and two frame ends.
    field.RunFor(1.3);
    EXPECT_EQ(popup.Phase(), GameOverPhase::ShowRewards);
    field.CloseTheRewards(popup);
    EXPECT_EQ(popup.Phase(), GameOverPhase::ShowButtons);
    EXPECT_TRUE(field.Shown("GameOver", "Restart"));

    int restarts = 0;
    // Counts entries into Setup and not presses, so a second restart started by the hiding dialog
    // would show up as 2.
    field.Game().State().PhaseChanged.Add([&restarts](GameplayPhase phase) { restarts += phase == GameplayPhase::Setup; });
    field.Press("GameOver", "Restart");
    field.Press("GameOver", "Exit"); // pressed during the hide: nothing
    field.RunFor(0.5);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(field.Game().Driver().App().IsQuitting());
    EXPECT_EQ(field.Phase(), GameplayPhase::Setup);
    // The dialog must be back at Hidden before the next game over, because it refuses to show from
    // any other phase.
    EXPECT_EQ(popup.Phase(), GameOverPhase::Hidden);
    EXPECT_EQ(field.Game().Gameplay()->Resolve<ScoreSystem>().Score(), 0);

    // The next game over shows the dialog again from the start.
    field.Game().Tap();
    // The popup reference taken before the restart still holds here: the run was reset in place,
    // without loading the scene again.
    field.RunUntilTheDialog(GameplayPhase::GameOver, 120.0);
    field.RunFor(1.5);
    field.CloseTheRewards(popup);
    EXPECT_EQ(popup.Phase(), GameOverPhase::ShowButtons);
    field.Press("GameOver", "Exit");
    field.RunFor(0.5);
    Engine::SceneManager& scenes = field.Game().Driver().App().GetSceneManager();
    EXPECT_FALSE(field.Game().Driver().App().IsQuitting());
    EXPECT_EQ(scenes.GetScene("Gameplay"), nullptr);
    // A level returns to the level selection; a build without that screen returns to the main menu.
    const GameActivity expected =
        scenes.IsRegistered("LevelSelection") ? GameActivity::LevelSelection : GameActivity::MainMenu;
    EXPECT_EQ(field.Game().Game()->Resolve<GameController>().Activity(), expected);
    EXPECT_NE(scenes.GetScene(SceneNavigator::GetSceneName(expected)), nullptr);
}

// With a compulsory video due, the card comes 1.5 s after the rewards and the buttons after it;
// a failing network leads to the buttons just the same.
TEST(PlayFieldScreens, TheCompulsoryVideoComesBeforeTheButtonsWhateverItsOutcome)
{
    // With "Ready" the video is up 1.6 s after the card and gone 6.5 s later. With "Fail" the
    // buttons have already come at 1.6 s and must still be there at the end.
    for (const char* placements : {"Ready", "Fail"})
    {
        SCOPED_TRACE(placements);
        PlayField field(SurvivalLaunch(placements, 0.0f));
        field.Game().Tap();
        field.RunUntilTheDialog(GameplayPhase::MaybeContinue, 120.0);
        field.RunFor(0.5);
        // Survival stops at the continue offer first; declining it is what leads to the game over.
        field.Press("ContinueOffer", "Cancel");
        field.RunFor(0.5);
        ASSERT_EQ(field.Phase(), GameplayPhase::GameOver);
        auto& popup = field.Dialog<GameOverPopup>("GameOver");
        field.RunFor(1.5);
        field.CloseTheRewards(popup);
        EXPECT_EQ(popup.Phase(), GameOverPhase::ShowAd);
        // Just over the card's 1.5 s. The polling above may have used up to 0.1 s of them already,
        // which only makes the margin larger.
        field.RunFor(1.6);
        auto& video = field.Game().Game()->Resolve<Ads::VideoAds>();
        const bool ready = std::string(placements) == "Ready";
        EXPECT_EQ(video.IsShowing(), ready);
        EXPECT_EQ(popup.Phase(), ready ? GameOverPhase::ShowAd : GameOverPhase::ShowButtons);
        field.RunFor(6.5);
        EXPECT_FALSE(video.IsShowing());
        EXPECT_EQ(popup.Phase(), GameOverPhase::ShowButtons);
        EXPECT_TRUE(field.Shown("GameOver", "Restart"));
    }
}

// The first enemy let in during survival brings the offer; a watched video continues the run
// with a cleared field, once however often the button is pressed, after three beats counted in.
TEST(PlayFieldScreens, AWatchedVideoContinuesTheRunOnce)
{
    // Four seconds is short enough for the compulsory video to be due when the offer comes, and
    // long enough for it not to be due again at the check after the continue. A much shorter time
    // would hide that the wait was restarted.
    PlayField field(SurvivalLaunch("Ready", 4.0f));
    field.Game().Tap();
    field.RunUntilTheDialog(GameplayPhase::MaybeContinue, 120.0);
    ASSERT_EQ(field.Phase(), GameplayPhase::MaybeContinue);
    EXPECT_TRUE(field.Dialog<LoseScreen>("ContinueOffer").IsVisible());
    int continued = 0;
    // The listeners are added only once the offer is up, so the first recorded phase is the one
    // the continue brings.
    field.Game().State().Continued.Add([&continued] { ++continued; });
    std::vector<std::pair<GameplayPhase, double>> phases;
    Engine::Application& app = field.Game().Driver().App();
    // Stamped in unscaled time, so that a slowed or stopped game clock could not distort the
    // measured length of the count-in.
    field.Game().State().PhaseChanged.Add(
        [&phases, &app](GameplayPhase phase) { phases.emplace_back(phase, app.GetTime().UnscaledTime()); });
    field.RunFor(0.5);
    field.Press("ContinueOffer", "Continue");
    field.Press("ContinueOffer", "Continue");
    auto& video = field.Game().Game()->Resolve<Ads::VideoAds>();
    EXPECT_TRUE(video.IsShowing());
    auto& compulsory = field.Game().Game()->Resolve<ICompulsoryAdSystem>();
    EXPECT_TRUE(compulsory.IsReady());
    field.RunFor(8.5);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(compulsory.IsReady()) << "the continue restarted the wait for the compulsory video";
    EXPECT_EQ(field.Phase(), GameplayPhase::Play);
    // Continuing goes to Play and, at the same time stamp, into Pause for the count-in, then to
    // Play again. The size is asserted because the next lines index the first three entries.
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases[0].first, GameplayPhase::Play);
    EXPECT_EQ(phases[1].first, GameplayPhase::Pause);
    EXPECT_EQ(phases[2].first, GameplayPhase::Play);
    EXPECT_EQ(phases[1].second, phases[0].second) << "the count-in starts as the run goes on";
    // The tolerance is two frames at 60 a second. With beats of 0.5 s, for example, three beats
    // would be 1.5 s and anything from about 1.47 to 1.53 s would pass.
    EXPECT_NEAR(phases[2].second - phases[1].second,
                ResumeCountIn::kBeats * field.Object("GameplayContext").GetComponent<ResumeCountIn>()->BeatSeconds(), 1.0 / 30);
    EXPECT_FALSE(field.Dialog<LoseScreen>("ContinueOffer").IsVisible());
    field.RunUntilTheDialog(GameplayPhase::GameOver, 120.0);
    EXPECT_EQ(field.Game().State().Result(), GameplayResult::SurvivalLost); // no second offer
}

// A skipped or failed video leaves the offer up, with Cancel to end the run; a network with
// nothing to show disables the video button at once.
TEST(PlayFieldScreens, AVideoThatIsSkippedOrFailsLeavesTheOfferUp)
{
    // One row for each way a video can come to nothing: how the network answers, whether the
    // player breaks the video off, and the line the offer then shows.
    struct Case
    {
        const char* placements;
        bool skip;
        const char* status;
    };
    const Case cases[] = {{"Ready", true, "Watch the whole video to continue"},
                          {"Fail", false, "The video could not be shown"},
                          {"Unavailable", false, "No video right now"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.placements);
        PlayField field(SurvivalLaunch(c.placements));
        field.Game().Tap();
        field.RunUntilTheDialog(GameplayPhase::MaybeContinue, 120.0);
        field.RunFor(0.5);
        field.Press("ContinueOffer", "Continue");
        // The skip must fall while the video is still running; had it been watched to its end, the
        // run would continue and the offer would be gone.
        if (c.skip)
        {
            field.RunFor(3.5);
            field.Key(Engine::KeyCode::Escape);
        }
        field.RunFor(0.5);
        auto& offer = field.Dialog<LoseScreen>("ContinueOffer");
        EXPECT_TRUE(offer.IsVisible());
        // The offer has to stop watching as well as stay visible, since Cancel is pressed next and
        // must still end the run.
        EXPECT_FALSE(offer.IsWatching());
        EXPECT_EQ(field.Phase(), GameplayPhase::MaybeContinue);
        EXPECT_EQ(field.Text("ContinueOffer", "StatusText"), c.status);
        field.Press("ContinueOffer", "Cancel");
        field.RunFor(0.5);
        EXPECT_EQ(field.Phase(), GameplayPhase::GameOver);
    }
}

// A level whose text breaks during play tells the player why on the game-over dialog.
TEST(PlayFieldScreens, ADamagedLevelSaysSoOnTheGameOverDialog)
{
    // Q7 is the entry the level breaks on. The entries before it are sound, so the run starts
    // normally and fails only on the way.
    TestSupport::PlayableGame game = TestSupport::PlayableGame::WithLevel("A0 B0 Q7 C0", true);
    game.Driver().RunFor(20.0);
    ASSERT_EQ(game.State().Phase(), GameplayPhase::GameOver);
    EXPECT_EQ(game.State().Result(), GameplayResult::LevelFailed);
    Engine::GameObject* message = PlayField::Below(game.GameplayScene().Find("GameOver")->GetTransform(), "MessageText");
    const std::string detail = message->GetComponent<Engine::Text>()->GetText();
    // The sentence and the broken entry are searched for separately, so the words between them may
    // change. The whole text is printed when either is missing.
    EXPECT_NE(detail.find("This level is damaged"), std::string::npos) << detail;
    EXPECT_NE(detail.find("Q7"), std::string::npos) << detail;
    EXPECT_TRUE(game.GameplayScene().Find("GameOver")->ActiveInHierarchy());
}

// Figure: once warmed up, a frame in which a dialog animates over the field allocates nothing.
TEST(PlayFieldScreens, FramesOfAnAnimatingDialogAllocateNothingAfterWarmUp)
{
    PlayField field(LevelLaunch(1));
    field.Game().Tap();
    field.RunFor(1.0);
    auto& menu = field.Dialog<PauseMenu>("PauseMenu");
    // Three full openings and closings let buffers and caches reach their final size, so that what
    // is measured afterwards is the steady state and not the first use.
    for (int round = 0; round < 3; ++round)
    {
        field.Key(Engine::KeyCode::Escape);
        field.RunFor(0.5);
        field.Key(Engine::KeyCode::Escape);
        field.RunFor(0.5);
    }
    ASSERT_EQ(field.Phase(), GameplayPhase::Play);
    Engine::InputState& input = field.Game().Driver().App().GetInput();
    input.QueueKeyDown(Engine::KeyCode::Escape);
    field.Game().Driver().Frame();
    input.QueueKeyUp(Engine::KeyCode::Escape);
    field.Game().Driver().Frame(); // the show starts here
    // The panel grows while the menu opens. Its scale before and after shows that the measured
    // frames really animated: it must have grown and still be below 1, or a count of zero would
    // prove nothing.
    const float before = field.Object("PauseMenu", "Panel").GetTransform().LocalScale().x;
    std::size_t allocated = 0;
    {
        // The scope holds only the twelve frames, about 0.2 s. The lookup by name and the checks
        // stay outside, since their own strings could allocate and be counted.
        TestSupport::AllocationScope allocations;
        field.Game().Driver().Frames(12);
        allocated = allocations.Count();
    }
    const float after = field.Object("PauseMenu", "Panel").GetTransform().LocalScale().x;
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_LT(before, after) << "the measured frames are frames of the animation";
    EXPECT_LT(after, 1.0f);
    EXPECT_EQ(allocated, 0u);
}

// The title follows the result the run ended with.
TEST(PlayFieldScreens, TheGameOverTitleNamesTheResult)
{
    // Returns nothing, as gtest's ASSERT macros require. A failed one leaves only this check, and
    // the test goes on with the next result.
    const auto check = [](TestSupport::PlayableGame& game, GameplayResult result, const char* title) {
        game.Tap();
        for (double t = 0; t < 120.0 && game.State().Phase() != GameplayPhase::GameOver; t += 1.0 / 60.0)
        {
            // Declines the continue offer straight at the controller, so a survival run goes on to
            // its game over without using the dialog. Runs of a level pass through here without
            // it.
            if (game.State().Phase() == GameplayPhase::MaybeContinue)
                game.Gameplay()->Resolve<GameplayController>().Choose(RestartAction::Cancel);
            game.Driver().Frame();
        }
        game.Driver().RunFor(DeathHold::kHoldSeconds);
        ASSERT_EQ(game.State().Phase(), GameplayPhase::GameOver);
        EXPECT_EQ(game.State().Result(), result);
        Engine::GameObject* dialog = game.GameplayScene().Find("GameOver");
        ASSERT_NE(dialog, nullptr);
        // Checked right after the hold, because about a second after it appears the dialog moves
        // on from the result to the rewards.
        EXPECT_EQ(dialog->GetComponent<GameOverPopup>()->Phase(), GameOverPhase::ShowResult);
        std::vector<Engine::Text*> texts;
        dialog->GetComponentsInChildren<Engine::Text>(texts);
        // Becomes true if one of the texts below the dialog has both the right name and exactly
        // the expected title.
        bool titled = false;
        for (const Engine::Text* text : texts)
            titled |= text->GetGameObject().Name() == "TitleText" && text->GetText() == title;
        EXPECT_TRUE(titled) << title;
    };
    // Each of the three runs ends with a different result: autoplay completes level 1, the short
    // custom level ends as failed without being lost, and survival ends at its declined offer.
    GameLaunch played = LevelLaunch(1);
    played.autoplay = true;
    TestSupport::PlayableGame completed(played);
    check(completed, GameplayResult::LevelCompleted, "Success!");
    TestSupport::PlayableGame questless = TestSupport::PlayableGame::WithLevel("A0 B0 C0", true);
    check(questless, GameplayResult::LevelFailed, "Retry...");
    TestSupport::PlayableGame survival(SurvivalLaunch());
    check(survival, GameplayResult::SurvivalLost, "Game Over");
}

// Showing the dialog again before it went back to Hidden breaks its contract and changes nothing.
TEST(PlayFieldScreens, TheGameOverDialogShowsOnlyFromHidden)
{
    PlayField field(LevelLaunch(2));
    field.Game().Tap();
    field.RunUntilTheDialog(GameplayPhase::GameOver, 120.0);
    auto& popup = field.Dialog<GameOverPopup>("GameOver");
    field.RunFor(1.5);
    field.CloseTheRewards(popup);
    ASSERT_EQ(popup.Phase(), GameOverPhase::ShowButtons);
    popup.Hide(); // not through its buttons: the phase stays
    field.RunFor(0.5);
    std::vector<std::string> logged;
    // The sink writes into a local list, so it has to be removed before that list goes out of
    // scope.
    const int sink = Engine::Debug::AddSink([&logged](const Engine::LogEntry& entry) { logged.push_back(entry.message); });
    popup.Show();
    // Gives a dialog that wrongly started over the time to change its phase, so the last check
    // does not pass just because it came too early.
    field.RunFor(0.1);
    Engine::Debug::RemoveSink(sink);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Can't Show GameOver if it's not hidden"), logged.end());
    EXPECT_EQ(popup.Phase(), GameOverPhase::ShowButtons);
}
