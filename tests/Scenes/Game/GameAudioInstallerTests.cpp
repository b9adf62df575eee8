/*
 * Installs the game-wide audio bindings into a real container and checks that the background music
 * follows the game controller's activity. The test builds what the installer needs by hand:
 * generated sound files, a song catalog naming them, a music player, the common effects and the
 * playlist settings. The controller and settings are bound before the container is built; activity
 * changes then reach the audio manager through the installed services.
 */
#include "Audio/AudioManager.h"
#include "Audio/AudioTestSupport.h"
#include "Audio/BgmController.h"
#include "Audio/CommonSfx.h"
#include "Scenes/Game/GameAudioInstaller.h"
#include "Audio/IPlaylistPlayer.h"
#include "Audio/ITrackPlayer.h"
#include "Flow/GameController.h"
#include "Platform/Engine/Audio/MusicPlayer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Scene.h"
#include <gtest/gtest.h>

TEST(AudioInstallerTests, GameWideSoundFollowsTheActivities)
{
    AudioTests::GeneratedAudioFolder folder;
    // The names must match the clip names in the catalog below, where the song "menu" consists of
    // "menu_0".
    folder.Add("menu_0", 1.0);
    folder.Add("credits_0", 1.0);
    TestSupport::FrameDriver driver;
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Game");
    auto& player = scene.CreateObject("music").AddComponent<Engine::MusicPlayer>();
    Engine::SongCatalog catalog;
    catalog.songs = {{"menu", {"menu_0"}, true}, {"credits", {"credits_0"}, true}};
    player.SetCatalog(catalog);
    auto& common = scene.CreateObject("common").AddComponent<Zarnith::CommonSfx>();

    Zarnith::GameController game; // outlives the container, as the game-wide services do
    Engine::Container container;
    container.Bind<Zarnith::GameController, Zarnith::IActivitySource>().To<Zarnith::GameController>().FromInstance(game);
    // Playlists are named after activities and list songs of the catalog; four of the five share
    // the song "menu".
    container.BindInstance(std::make_shared<Zarnith::BgmController::Settings>(Zarnith::BgmController::Settings{
        {"Credits", {"credits"}, true}, {"MainMenu", {"menu"}, true}, {"SkinSelection", {"menu"}, true},
        {"LevelSelection", {"menu"}, true}, {"Gameplay", {"menu"}, true}}));
    Zarnith::GameAudioInstaller installer(common, player);
    installer.InstallBindings(container);
    container.Build();

    auto& manager = container.Resolve<Moltrask::AudioManager>();
    // Both types must resolve to one object, or users of the interface would steer a second
    // manager.
    EXPECT_EQ(&container.Resolve<Moltrask::IAudioManager>(), &manager);
    game.MainMenu();
    // No frame is run in between, so the change of activity has to reach the manager within the
    // call itself. The song is "menu" while the playlist is "MainMenu".
    EXPECT_EQ(manager.Bgm(), "menu");
    EXPECT_EQ(container.Resolve<Moltrask::IPlaylistPlayer>().ActivePlaylist()->Name, "MainMenu");
    game.Credits();
    EXPECT_EQ(manager.Bgm(), "credits");
    EXPECT_TRUE(container.Resolve<Moltrask::ITrackPlayer>().IsPlaying());
}
