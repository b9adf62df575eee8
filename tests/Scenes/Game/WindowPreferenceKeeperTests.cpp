#include <gtest/gtest.h>

#include "Persistence/Preferences.h"
#include "Platform/Engine/Preferences/PreferenceStore.h"
#include "Platform/Engine/Window.h"
#include "Support/PlayableGame.h"

using namespace Zarnith;

// Whatever changes the window (a hotkey, the settings, the desktop), the game keeps its fullscreen
// state and windowed geometry in the preferences file, which the next start reads back; the size
// of a fullscreen window is not the one kept.
TEST(WindowPreferenceKeeper, TheWindowsChangesReachThePreferencesFile)
{
    GameLaunch launch;
    launch.screen = GameActivity::MainMenu;
    TestSupport::PlayableGame game(launch);
    game.Driver().RunFor(0.5);
    Engine::Application& application = game.Driver().App();
    Engine::Window& window = application.GetService<Engine::Window>();
    window.ReportGeometry({40, 60, 600, 1066});
    window.SetFullscreen(true);
    window.ReportGeometry({0, 0, 1920, 1080});
    game.Driver().Frame();

    const std::filesystem::path file = application.GetService<Engine::PreferenceStore>().FilePath();
    Engine::FileSystem files;
    Engine::PreferenceStore reopened(file, files);
    Preferences::SetStore(&reopened);
    const Preferences::StoredWindowGeometry kept = Preferences::WindowGeometry();
    const bool fullscreen = Preferences::Fullscreen();
    Preferences::SetStore(nullptr);
    EXPECT_TRUE(fullscreen);
    EXPECT_EQ(kept.x, 40);
    EXPECT_EQ(kept.y, 60);
    EXPECT_EQ(kept.width, 600);
    EXPECT_EQ(kept.height, 1066);
}
