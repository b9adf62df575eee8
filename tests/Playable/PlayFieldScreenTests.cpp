/*
 * Drives the gameplay scene through taps, keys and on-screen buttons, then checks the phase, the
 * texts, which objects are visible and what the controllers recorded. PlayField wraps one
 * PlayableGame: its input helpers click or queue something, step the frames that handle it, and
 * only then does a test look at the result. A run waits in Setup until a first tap or key moves it
 * to Play, so the tests have to get past that before they can pause, lose or exit. Runs that must
 * end are stepped frame by frame up to a limit of game time.
 */
#include <gtest/gtest.h>

#include "Flow/GameController.h"
#include "Flow/SceneNavigator.h"

#include <string>

#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Playable/PlayableGame.h"
#include "Scenes/Gameplay/GameOverOverlay.h"

using namespace Zarnith;

namespace
{
class PlayField
{
public:
    explicit PlayField(GameLaunch launch, bool audio = false) : m_game(std::move(launch), audio) {}

    TestSupport::PlayableGame& Game() { return m_game; }
    GameplayPhase Phase() { return m_game.State().Phase(); }
    // A missing name throws instead of giving null, so callers can use the result unchecked and
    // the failure carries the name that was not found.
    Engine::GameObject& Object(const char* name)
    {
        Engine::GameObject* object = m_game.GameplayScene().Find(name);
        if (object == nullptr)
            throw std::runtime_error(std::string("no object ") + name);
        return *object;
    }
    // Asks for the state within the hierarchy, not the object's own flag, because a panel's child
    // can be active itself while its parent is switched off.
    bool Shown(const char* name) { return Object(name).ActiveInHierarchy(); }
    // A press of an on-screen button; one that is hidden does not answer.
    void Press(const char* name)
    {
        // The name must be that of the object holding the Button itself, not of a child such as
        // its icon.
        Object(name).GetComponent<Engine::Button>()->Click();
        m_game.Driver().Frame();
    }
    void Key(Engine::KeyCode key)
    {
        // Press and release go into separate frames, so one call takes two frames and the key is
        // up again before the next call queues anything.
        m_game.Driver().App().GetInput().QueueKeyDown(key);
        m_game.Driver().Frame();
        m_game.Driver().App().GetInput().QueueKeyUp(key);
        m_game.Driver().Frame();
    }
    std::string Text(const char* name) { return Object(name).GetComponent<Engine::Text>()->GetText(); }
    void RunUntil(GameplayPhase phase, double seconds)
    {
        // Counts game time in sixtieths of a second, not real time: 120 seconds are at most about
        // 7200 frames. Running out of time is silent, so a caller that depends on the phase has to
        // check it afterwards.
        for (double t = 0; t < seconds && Phase() != phase; t += 1.0 / 60.0)
            m_game.Driver().Frame();
    }

private:
    TestSupport::PlayableGame m_game;
};

// The other launch settings keep their defaults; the survival tests use a launch that sets no
// level id.
GameLaunch LevelLaunch(int id)
{
    GameLaunch launch;
    launch.levelId = id;
    return launch;
}
} // namespace

TEST(PlayFieldScreens, TheInformationScreenPausesResumesAndSwitchesTheSound)
{
    PlayField field(LevelLaunch(1));
    EXPECT_TRUE(field.Shown("Hint"));
    // The escaped bytes are the middle dot in UTF-8, spelled out so that the comparison does not
    // depend on the encoding of the source file.
    EXPECT_EQ(field.Text("TitleText"), "Level 1  \xC2\xB7  First light");
    field.Game().Tap();
    EXPECT_EQ(field.Phase(), GameplayPhase::Play);
    EXPECT_FALSE(field.Shown("Hint"));

    // Pause and Play take turns on the screen: each is visible only while its press would change
    // the phase.
    field.Press("Pause");
    EXPECT_EQ(field.Phase(), GameplayPhase::Pause);
    EXPECT_TRUE(field.Shown("Paused"));
    EXPECT_TRUE(field.Shown("Play"));
    EXPECT_FALSE(field.Shown("Pause"));
    field.Press("Play");
    EXPECT_EQ(field.Phase(), GameplayPhase::Play);
    EXPECT_FALSE(field.Shown("Paused"));

    EXPECT_FALSE(field.Shown("MusicSfx")); // a level keeps its drum whatever the choice
}

// In survival with the sound on, the music switch names what a tap switches to.
TEST(PlayFieldScreens, TheMusicSwitchOfSurvivalShowsWhatATapSwitchesTo)
{
    {
        PlayField field(GameLaunch{}, true);
        // Fixes the starting choice, so the first press is known to go from Music to Sfx.
        Preferences::SetAudioType(AudioType::Music);
        field.Game().Tap();
        ASSERT_TRUE(field.Shown("MusicSfx"));
        // Looks the icon up anew on each call, so later calls give the picture shown at that
        // moment.
        const auto icon = [&field] { return field.Object("MusicSfxIcon").GetComponent<Engine::UiImage>()->GetSprite(); };
        const auto beats = icon();
        field.Press("MusicSfx");
        EXPECT_EQ(Preferences::AudioType(), AudioType::Sfx);
        EXPECT_EQ(field.Phase(), GameplayPhase::Play); // the button's press is not a tap
        EXPECT_NE(icon(), beats);
        field.Press("MusicSfx");
        EXPECT_EQ(icon(), beats);
    }

    // Also survival, but with the sound off, which alone hides the switch. The first game has
    // ended with its block, so two games never run side by side.
    PlayField silent(GameLaunch{});
    EXPECT_FALSE(silent.Shown("MusicSfx"));
}

// Any key taps except the back key.
TEST(PlayFieldScreens, KeysTapLikeTheTouchSurface)
{
    PlayField field(LevelLaunch(1));
    Orbix& eye = field.Game().Gameplay()->Resolve<Orbix>();
    field.Key(Engine::KeyCode::Escape);
    EXPECT_EQ(field.Phase(), GameplayPhase::Setup);
    field.Key(Engine::KeyCode::K);
    // The key that starts the run also turns the eye: the orientation is 1 after K and 2 after
    // Space.
    EXPECT_EQ(field.Phase(), GameplayPhase::Play);
    EXPECT_EQ(eye.CurrentOrientation(), 1);
    field.Key(Engine::KeyCode::Space);
    EXPECT_EQ(eye.CurrentOrientation(), 2);
}

// The back key pauses a run in play and resumes it; before the first tap it does nothing.
TEST(PlayFieldScreens, TheBackKeyPausesAndResumes)
{
    PlayField field(LevelLaunch(1));
    field.Key(Engine::KeyCode::Escape);
    EXPECT_EQ(field.Phase(), GameplayPhase::Setup);
    field.Key(Engine::KeyCode::K);
    field.Key(Engine::KeyCode::Escape);
    EXPECT_EQ(field.Phase(), GameplayPhase::Pause);
    EXPECT_TRUE(field.Shown("Paused"));
    field.Key(Engine::KeyCode::Escape);
    EXPECT_EQ(field.Phase(), GameplayPhase::Play);
}

TEST(PlayFieldScreens, TheOverlayRestartsInPlaceAndExitsToTheMenus)
{
    PlayField field(LevelLaunch(2));
    field.Game().Tap();
    // Nothing is pressed after the first tap, so the level has to come to its end without the
    // player.
    field.RunUntil(GameplayPhase::GameOver, 120.0);
    ASSERT_EQ(field.Phase(), GameplayPhase::GameOver);
    EXPECT_TRUE(field.Shown("GameOver"));
    // The expected title is taken from the actual result, so the test holds whichever way the
    // level ended.
    EXPECT_EQ(field.Text("ResultText"), GameOverOverlay::TitleOf(field.Game().State().Result()));
    EXPECT_NE(field.Text("DetailText").find("Score"), std::string::npos);

    field.Press("Restart");
    EXPECT_EQ(field.Phase(), GameplayPhase::Setup);
    EXPECT_FALSE(field.Shown("GameOver"));
    EXPECT_EQ(field.Game().Gameplay()->Resolve<ScoreSystem>().Score(), 0);

    // Exit sits on the overlay, which the restart has hidden, so a second run has to end first.
    field.Game().Tap();
    field.RunUntil(GameplayPhase::GameOver, 120.0);
    field.Press("Exit");
    // Leaves a few frames for the scene change before the scenes are looked up.
    field.Game().Driver().Frames(3);
    Engine::SceneManager& scenes = field.Game().Driver().App().GetSceneManager();
    // Exit leaves the run, not the application.
    EXPECT_FALSE(field.Game().Driver().App().IsQuitting());
    EXPECT_EQ(scenes.GetScene("Gameplay"), nullptr);
    // A level returns to the level selection; a build without that screen returns to the main menu.
    const GameActivity expected =
        scenes.IsRegistered("LevelSelection") ? GameActivity::LevelSelection : GameActivity::MainMenu;
    EXPECT_EQ(field.Game().Game()->Resolve<GameController>().Activity(), expected);
    EXPECT_NE(scenes.GetScene(SceneNavigator::GetSceneName(expected)), nullptr);
}

// The first enemy let in during survival brings the offer; Continue goes on with a cleared field.
TEST(PlayFieldScreens, TheContinueOfferGoesThroughTheController)
{
    GameLaunch launch;
    // A fixed seed, so that the run does not differ from one execution to the next.
    launch.seed = 3u;
    PlayField field(launch);
    field.Game().Tap();
    field.RunUntil(GameplayPhase::MaybeContinue, 120.0);
    ASSERT_EQ(field.Phase(), GameplayPhase::MaybeContinue);
    EXPECT_TRUE(field.Shown("ContinueOffer"));
    int continued = 0;
    // Added before the press, so the count shows that one press raises the event exactly once.
    field.Game().State().Continued.Add([&continued] { ++continued; });
    field.Press("Continue");
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(field.Shown("ContinueOffer"));
    EXPECT_TRUE(field.Game().Gameplay()->Resolve<EnemySystem>().SpawnedEnemies().empty());
    field.RunUntil(GameplayPhase::GameOver, 120.0);
    EXPECT_EQ(field.Game().State().Result(), GameplayResult::SurvivalLost); // no second offer
}

// A level whose text breaks during play tells the player why on the overlay.
TEST(PlayFieldScreens, ADamagedLevelSaysSoOnTheOverlay)
{
    // Built from a level text and not from a launch, which is why PlayField is not used here.
    TestSupport::PlayableGame game = TestSupport::PlayableGame::WithLevel("A0 B0 Q7 C0", true);
    game.Driver().RunFor(20.0);
    ASSERT_EQ(game.State().Phase(), GameplayPhase::GameOver);
    EXPECT_EQ(game.State().Result(), GameplayResult::LevelFailed);
    const std::string detail = game.GameplayScene().Find("DetailText")->GetComponent<Engine::Text>()->GetText();
    EXPECT_NE(detail.find("This level is damaged"), std::string::npos) << detail;
    // The message has to quote the broken piece of the level text, not just say that something is
    // wrong.
    EXPECT_NE(detail.find("Q7"), std::string::npos) << detail;
    EXPECT_TRUE(game.GameplayScene().Find("GameOver")->ActiveInHierarchy());
}
