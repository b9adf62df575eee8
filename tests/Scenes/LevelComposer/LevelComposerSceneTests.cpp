#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harnesses/ScreenDriver.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/InputField.h"
#include "Platform/Engine/UI/KeyboardFocus.h"
#include "Platform/Engine/UI/Text.h"
#include "Scenes/LevelComposer/LevelComposerScene.h"
#include "Scenes/RhythmComposer/RhythmComposerScene.h"
#include "Support/PlayableGame.h"

using namespace Zarnith;

namespace
{
struct Composing
{
    const char* scene;
    std::vector<const char*> presses;
    const char* back; // the status once the run is left
};

class ComposerOverTheGame
{
public:
    explicit ComposerOverTheGame(const char* scene) : m_game(Launch(scene)) { Driver().Frames(3); }

    TestSupport::FrameDriver& Driver() { return m_game.Driver(); }
    Engine::Scene* Composer(const char* scene) { return Driver().App().GetSceneManager().GetScene(scene); }
    bool Press(const char* name)
    {
        const bool pressed = m_screen.Press(name);
        Driver().Frames(3);
        return pressed;
    }
    // Through the end of the bot's run to its Exit, past whatever dialog comes first.
    bool PlayToExit()
    {
        for (int step = 0; step < 240; ++step)
        {
            Driver().RunFor(0.25);
            if (m_game.Gameplay() == nullptr)
                continue;
            for (const char* name : {"Exit", "OK", "Continue"})
                if (m_screen.FindPressable(name) != nullptr)
                {
                    Press(name);
                    if (std::string(name) == "Exit")
                        return true;
                    break;
                }
        }
        return false;
    }
    bool InPlay() { return m_game.Gameplay() != nullptr; }

private:
    static GameLaunch Launch(const char* scene)
    {
        GameLaunch launch;
        launch.screen = GameActivity::MainMenu;
        launch.overlay = scene;
        launch.autoplay = true;
        return launch;
    }

    TestSupport::PlayableGame m_game;
    ScreenDriver m_screen{m_game.Driver().App()};
};

std::string TextOf(Engine::Scene& scene, const char* name)
{
    return scene.Find(name)->GetComponent<Engine::Text>()->GetText();
}
std::string MovesOf(Engine::Scene& scene) { return scene.Find("Moves")->GetComponent<Engine::InputField>()->GetText(); }
} // namespace

// Play saves what is composed and plays it in the game; leaving the run opens the composer again
// on the same file (over the level selection a level's Exit leads to), and Escape then closes it
// over that screen, which works again.
TEST(LevelComposerScene, PlayPlaysTheComposedLevelAndLeavingTheRunComesBack)
{
    for (const Composing& c : {Composing{LevelComposerScene::kName, {"Bonus A", "Pause", "Bonus B", "Enemy A"}, "Back from playing Level00.txt"},
                               Composing{RhythmComposerScene::kName, {"Bonus", "Enemy", "Pause", "Bonus"},
                                         "Back from playing the level of Rhythm00.txt"}})
    {
        SCOPED_TRACE(c.scene);
        ComposerOverTheGame game(c.scene);
        ASSERT_NE(game.Composer(c.scene), nullptr);
        for (const char* name : c.presses)
            ASSERT_TRUE(game.Press(name)) << name;
        const std::string composed = MovesOf(*game.Composer(c.scene));
        ASSERT_TRUE(game.Press("Play"));
        game.Driver().Frames(10);
        EXPECT_TRUE(game.InPlay());
        EXPECT_EQ(game.Composer(c.scene), nullptr) << "the composer closes for the run";
        ASSERT_TRUE(game.PlayToExit());
        game.Driver().RunFor(2.0);
        Engine::Scene* again = game.Composer(c.scene);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(TextOf(*again, "StatusText"), c.back);
        EXPECT_EQ(MovesOf(*again), composed);

        game.Driver().App().GetInput().QueueKeyDown(Engine::KeyCode::Escape);
        game.Driver().App().GetInput().QueueKeyUp(Engine::KeyCode::Escape);
        game.Driver().Frames(10);
        EXPECT_EQ(game.Composer(c.scene), nullptr);
        EXPECT_TRUE(game.Press("Level 1")) << "the level selection the run left for takes presses again";
    }
}

// Over the game's screens the composer's keys stay its own: the arrows move its cursor and Space
// adds a pause, never moving the focus to a button, pressing one, or reaching the menu beneath.
TEST(LevelComposerScene, ItsKeysStayItsOwnOverTheMenu)
{
    ComposerOverTheGame game(LevelComposerScene::kName);
    Engine::InputState& input = game.Driver().App().GetInput();
    for (const Engine::KeyCode key : {Engine::KeyCode::Space, Engine::KeyCode::Right, Engine::KeyCode::Space,
                                      Engine::KeyCode::Left, Engine::KeyCode::Down, Engine::KeyCode::Space})
    {
        input.QueueKeyDown(key);
        game.Driver().Frame();
        input.QueueKeyUp(key);
        game.Driver().Frames(3);
    }
    game.Driver().Frames(30);
    Engine::Scene* composer = game.Composer(LevelComposerScene::kName);
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(MovesOf(*composer), " P       P      [P     ]");
    EXPECT_EQ(Engine::KeyboardFocus::Focused(), nullptr);
    EXPECT_FALSE(game.InPlay());
}
