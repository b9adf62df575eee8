/*
 * Opens the game straight on the skin selection screen and compares the sprites its tiles hold
 * with the shared placeholder, once with intact asset bundles and once with an unreadable
 * manifest. Both tests start the game, run a few frames so the screen can come up, then collect
 * its pictures by object name. Each ends by leaving that screen through the game controller, to
 * check bundle use in one case and continued play in the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AssetBundleManagement/AssetBundleManager.h"
#include "Flow/GameController.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Support/PlayableGame.h"
#include "Progression/SkinPictures.h"

using namespace Zarnith;
namespace fs = std::filesystem;

namespace
{
GameLaunch SkinsScreen()
{
    GameLaunch launch;
    launch.screen = GameActivity::SkinSelection;
    return launch;
}

// The pictures the open skins screen shows: each tile's skin and its padlock.
std::vector<std::shared_ptr<const Engine::Sprite>> ScreenPictures(TestSupport::PlayableGame& game)
{
    std::vector<std::shared_ptr<const Engine::Sprite>> pictures;
    Engine::Scene* screen = game.Driver().App().GetSceneManager().GetScene("SkinSelection");
    // With no such scene open the list stays empty, so callers assert that it is not, or their
    // loops would pass without checking a picture.
    if (screen == nullptr)
        return pictures;
    for (Engine::UiImage* image : screen->FindComponents<Engine::UiImage>(true))
        if (image->GetGameObject().Name() == "Image" || image->GetGameObject().Name() == "Padlock")
            pictures.push_back(image->GetSprite());
    return pictures;
}
} // namespace

TEST(SkinPicturesInstaller, TheSkinsScreenShowsTheBundlesPicturesAndGivesItsUseBackWhenItCloses)
{
    // Stands before the game so that errors logged while it starts count too.
    Engine::LogCapture log;
    TestSupport::PlayableGame game(SkinsScreen());
    game.Driver().Frames(5);
    const auto pictures = ScreenPictures(game);
    ASSERT_FALSE(pictures.empty());
    for (const auto& picture : pictures)
    {
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture, SkinPictures::Placeholder()) << picture->Name();
        EXPECT_FALSE(picture->Shapes().empty()) << picture->Name();
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    auto& manager = *game.Game()->Resolve<SkinPictures>().Manager();
    EXPECT_TRUE(manager.AssetBundles().at(SkinPictures::kScreenBundle)->IsLoaded());

    game.Game()->Resolve<GameController>().MainMenu();
    game.Driver().Frames(5);
    EXPECT_FALSE(manager.AssetBundles().at(SkinPictures::kScreenBundle)->IsLoaded());
    // Closing the screen unloads its own bundle, but the skins bundle still has one user.
    EXPECT_EQ(manager.AssetBundles().at(SkinPictures::kSkinsBundle)->UsedBy(), 1);
}

TEST(SkinPicturesInstaller, WithADamagedManifestTheGameSaysSoAndItsScreensOpenWithPlainPictures)
{
    // Declared before the game, so the folder is removed only after the game using it is
    // destroyed.
    Engine::TemporaryFolder copy;
    Engine::LogCapture log;
    TestSupport::PlayableGame game(SkinsScreen(), false, [&copy] {
        // The copy comes first, while the assets folder is still the real one; only the copied
        // manifest is then damaged. A lone "[" is an array never closed, so it cannot parse as
        // JSON.
        fs::copy(Engine::Paths::AssetsFolder(), copy.Path(), fs::copy_options::recursive);
        std::ofstream(copy.Path() / "StreamingAssets/AssetBundles/Standalone/Windows/AssetBundleManifest.json",
                      std::ios::trunc)
            << "[";
        Engine::Paths::SetAssetsFolder(copy.Path());
    });
    game.Driver().Frames(5);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "The skin pictures could not be read, plain ones stand in: Couldn't find the AssetBundleManifest"));
    const auto pictures = ScreenPictures(game);
    ASSERT_FALSE(pictures.empty());
    for (const auto& picture : pictures)
        EXPECT_EQ(picture, SkinPictures::Placeholder());

    // And the game goes on: the play field opens and plays.
    game.Game()->Resolve<GameController>().PlaySurvival();
    game.Driver().Frames(5);
    ASSERT_NE(game.Gameplay(), nullptr);
    game.Tap();
    game.Driver().Frames(30);
    EXPECT_EQ(game.State().Phase(), GameplayPhase::Play);
}
