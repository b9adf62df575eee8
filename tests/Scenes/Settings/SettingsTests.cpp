#include <gtest/gtest.h>

#include "Harnesses/ScreenDriver.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Preferences/PreferenceStore.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/KeyboardFocus.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/Window.h"
#include "Support/PlayableGame.h"
#include "Scenes/Settings/SettingsScene.h"

using namespace Zarnith;

namespace
{
GameLaunch SettingsOverTheMenu()
{
    GameLaunch launch;
    launch.screen = GameActivity::MainMenu;
    launch.overlay = SettingsScene::kName;
    return launch;
}

class SettingsTest : public ::testing::Test
{
protected:
    SettingsTest() { game.Driver().Frames(3); }

    Engine::SceneManager& Scenes() { return game.Driver().App().GetSceneManager(); }
    bool Press(const char* name)
    {
        const bool pressed = driver.Press(name);
        game.Driver().Frames(2);
        return pressed;
    }
    void Key(Engine::KeyCode key)
    {
        game.Driver().App().GetInput().QueueKeyDown(key);
        game.Driver().App().GetInput().QueueKeyUp(key);
        game.Driver().Frame();
    }
    static std::string Focused()
    {
        Engine::Button* focused = Engine::KeyboardFocus::Focused();
        return focused != nullptr ? focused->GetGameObject().Name() : "";
    }
    // The value a row shows, or its switch's state.
    std::string Shown(const std::string& row)
    {
        for (Engine::Transform* child : Scenes().GetScene(SettingsScene::kName)->Find(row + "Row")->GetTransform().Children())
            if (child->GetGameObject().Name() == "Value" || child->GetGameObject().Name() == "Toggle" + row)
                return child->GetGameObject().GetComponentInChildren<Engine::Text>()->GetText();
        return "(no value)";
    }
    // What a fresh start would read from the file.
    Engine::PreferenceStore Reloaded()
    {
        return Engine::PreferenceStore(game.Driver().App().GetService<Engine::PreferenceStore>().FilePath(), m_files);
    }

    TestSupport::PlayableGame game{SettingsOverTheMenu()};
    ScreenDriver driver{game.Driver().App()};
    Engine::FileSystem m_files;
};
} // namespace

// Each press is on disk as soon as it is made, shown at once, and holds its range; the menu under
// the screen takes no press until Back closes it.
TEST_F(SettingsTest, PressesAreStoredAtOnceAndShown)
{
    EXPECT_EQ(driver.FindPressable("Survival"), nullptr);
    ASSERT_TRUE(Press("MusicVolumeDown"));
    ASSERT_TRUE(Press("MusicVolumeDown"));
    ASSERT_TRUE(Press("InputOffsetUp"));
    ASSERT_TRUE(Press("AudioOffsetDown"));
    ASSERT_TRUE(Press("ToggleHighContrast"));
    EXPECT_EQ(Reloaded().GetInt("MUSIC_VOLUME"), 90);
    EXPECT_FLOAT_EQ(Reloaded().GetFloat("INPUT_OFFSET"), 0.005f);
    EXPECT_FLOAT_EQ(Reloaded().GetFloat("AUDIO_OFFSET"), -0.005f);
    EXPECT_EQ(Reloaded().GetInt("HIGH_CONTRAST"), 1);
    EXPECT_EQ(Shown("MusicVolume"), "90");
    EXPECT_EQ(Shown("InputOffset"), "+5 ms");
    EXPECT_EQ(Shown("AudioOffset"), "-5 ms");

    for (int i = 0; i < 30; ++i)
        driver.Press("EffectsVolumeUp"), game.Driver().Frame();
    EXPECT_EQ(Preferences::EffectsVolume(), 100);
    for (int i = 0; i < 120; ++i)
        driver.Press("VisualOffsetDown"), game.Driver().Frame();
    EXPECT_DOUBLE_EQ(Preferences::VisualOffset(), -Preferences::kOffsetLimit);
    EXPECT_EQ(Shown("VisualOffset"), "-500 ms");

    ASSERT_TRUE(Press("Back"));
    EXPECT_FALSE(Scenes().IsLoaded(SettingsScene::kName));
    EXPECT_NE(driver.FindPressable("Survival"), nullptr);
    ASSERT_TRUE(Press("Settings"));
    EXPECT_EQ(Shown("MusicVolume"), "90");
}

// An offset the timing check measured steps onto the 5 ms grid and on to 0, and Reset takes all
// three back to 0.
TEST_F(SettingsTest, OffsetsStepOntoTheGridAndReset)
{
    const struct
    {
        double from;
        const char* button;
        double to;
    } cases[] = {{-0.072, "InputOffsetUp", -0.070},  {-0.072, "InputOffsetDown", -0.075},
                 {0.003, "InputOffsetDown", 0.0},     {0.003, "InputOffsetUp", 0.005},
                 {-0.070, "InputOffsetUp", -0.065},  {0.0, "InputOffsetDown", -0.005}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.button + std::string(" from ") + std::to_string(c.from));
        Preferences::SetInputOffset(c.from);
        ASSERT_TRUE(Press(c.button));
        EXPECT_NEAR(Preferences::InputOffset(), c.to, 1e-6); // kept as a float
    }
    Preferences::SetInputOffset(-0.072);
    for (int i = 0; i < 15; ++i)
        ASSERT_TRUE(Press("InputOffsetUp"));
    EXPECT_EQ(Shown("InputOffset"), "0 ms") << "-70, -65, ... 0";
    Preferences::SetAudioOffset(0.04);
    Preferences::SetVisualOffset(-0.012);
    ASSERT_TRUE(Press("ResetOffsets"));
    EXPECT_EQ(Preferences::InputOffset(), 0.0);
    EXPECT_EQ(Preferences::AudioOffset(), 0.0);
    EXPECT_EQ(Preferences::VisualOffset(), 0.0);
    EXPECT_FLOAT_EQ(Reloaded().GetFloat("INPUT_OFFSET"), 0.0f);
}

// Tab and the arrows move between the controls; Left and Right change the focused one instead of
// leaving it; Return and Space press it; the back key closes the screen and keeps what was set.
TEST_F(SettingsTest, KeysAloneChangeEverySetting)
{
    Key(Engine::KeyCode::Tab);
    EXPECT_EQ(Focused(), "Back");
    Key(Engine::KeyCode::Down);
    EXPECT_EQ(Focused(), "MusicVolumeDown");
    Key(Engine::KeyCode::Left);
    Key(Engine::KeyCode::Left);
    EXPECT_EQ(Focused(), "MusicVolumeDown");
    EXPECT_EQ(Preferences::MusicVolume(), 90);
    Key(Engine::KeyCode::Right);
    EXPECT_EQ(Preferences::MusicVolume(), 95);
    Key(Engine::KeyCode::Return);
    EXPECT_EQ(Preferences::MusicVolume(), 90);
    for (int i = 0; i < 5; ++i)
        Key(Engine::KeyCode::Down);
    EXPECT_EQ(Focused(), "ResetOffsets"); // the offsets' reset, on the way down
    Key(Engine::KeyCode::Down);
    EXPECT_EQ(Focused(), "ToggleFullscreen");
    Key(Engine::KeyCode::Right);
    EXPECT_TRUE(game.Driver().App().GetService<Engine::Window>().IsFullscreen());
    EXPECT_EQ(Reloaded().GetInt("FULLSCREEN"), 1);
    Key(Engine::KeyCode::F11); // the window's own key: the switch follows
    EXPECT_EQ(Shown("Fullscreen"), "Off");
    Key(Engine::KeyCode::Down);
    EXPECT_EQ(Focused(), "ToggleReducedMotion");
    Key(Engine::KeyCode::Right);
    EXPECT_TRUE(Preferences::ReducedMotion());
    Key(Engine::KeyCode::Space);
    EXPECT_FALSE(Preferences::ReducedMotion());
    Key(Engine::KeyCode::Return);
    EXPECT_EQ(Reloaded().GetInt("REDUCED_MOTION"), 1);
    Key(Engine::KeyCode::Down);
    Key(Engine::KeyCode::Down);
    EXPECT_EQ(Focused(), "ToggleCountIn");
    Key(Engine::KeyCode::Return);
    EXPECT_TRUE(Preferences::CountInAfterPause());

    Key(Engine::KeyCode::Escape);
    game.Driver().Frames(2);
    EXPECT_FALSE(Scenes().IsLoaded(SettingsScene::kName));
    EXPECT_FALSE(game.Driver().App().IsQuitting()) << "the back key closed the settings, not the game";
    EXPECT_EQ(Reloaded().GetInt("MUSIC_VOLUME"), 90);

    // Opened from the menu by the keys, closed, the focus is back where it was.
    for (int i = 0; i < 4; ++i)
        Key(Engine::KeyCode::Tab);
    ASSERT_EQ(Focused(), "Settings");
    Key(Engine::KeyCode::Return);
    game.Driver().Frames(3);
    ASSERT_TRUE(Scenes().IsLoaded(SettingsScene::kName));
    Key(Engine::KeyCode::Escape);
    game.Driver().Frames(3);
    EXPECT_EQ(Focused(), "Settings");
}
