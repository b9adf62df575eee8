/*
 * Checks that skins and screen pictures are loaded from asset bundles, that bundles are released
 * when no longer used, and that damaged files lead to an error and a placeholder. SkinPictures is
 * given a runner and optionally a folder; Dress then puts sprites on the skins, while
 * UseScreenPicture returns a handle that keeps its bundle in use for as long as it lives. The
 * first test uses the shipped files, the second damages copies of them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "AssetBundleManagement/AssetBundleManager.h"
#include "Common/RoutineRunner.h"
#include "Scenes/Game/GameSettings.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Progression/SkinDatabase.h"
#include "Progression/SkinPictures.h"
#include "Support/FrameDriver.h"

using Zarnith::SkinPictures;
namespace fs = std::filesystem;

namespace
{
fs::path ShippedSet() { return Engine::Paths::StreamingAssetsFolder() / "AssetBundles" / "Standalone"; }

class SkinPicturesTest : public ::testing::Test
{
protected:
    const Moltrask::AssetBundleManagement::IAssetBundle& Bundle(const SkinPictures& pictures, const char* name)
    {
        return *pictures.Manager()->AssetBundles().at(name);
    }

    // The order of the members matters: the scene is created in the driver's application, and the
    // runner lives on an object of that scene.
    TestSupport::FrameDriver driver;
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Game");
    Moltrask::RoutineRunner& runner = scene.CreateObject("AssetBundles").AddComponent<Moltrask::RoutineRunner>();
    Zarnith::GameSettings settings = Zarnith::GameSettings::LoadFromResources();
};
} // namespace

TEST_F(SkinPicturesTest, TheShippedSetDrawsEverySkinAndTheScreensPicturesHoldTheSkinsBundleUnderThem)
{
    // Capturing starts before SkinPictures is built, so errors while it loads are counted too.
    Engine::LogCapture log;
    auto pictures = std::make_shared<SkinPictures>(runner);
    ASSERT_TRUE(pictures->IsAvailable());
    pictures->Dress(settings.Skins());
    for (const auto kind : {Zarnith::Skinnable::Eye, Zarnith::Skinnable::Bonus, Zarnith::Skinnable::Enemy, Zarnith::Skinnable::Thorn})
        for (const Zarnith::Skin& skin : settings.Skins().GetSkins(kind))
        {
            EXPECT_FALSE(skin.Sprite()->Shapes().empty()) << skin.Description();
            // The placeholder can be drawn as well, so a picture that is not empty does not yet
            // prove that it came from the bundle.
            EXPECT_NE(skin.Sprite(), SkinPictures::Placeholder()) << skin.Description();
        }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // Dressing the skins leaves one use of their bundle, while the screen's bundle stays unloaded
    // until a picture of it is asked for.
    EXPECT_EQ(Bundle(*pictures, SkinPictures::kSkinsBundle).UsedBy(), 1);
    EXPECT_FALSE(Bundle(*pictures, SkinPictures::kScreenBundle).IsLoaded());

    {
        const auto padlock = pictures->UseScreenPicture("padlock");
        const auto ring = pictures->UseScreenPicture("selection-ring");
        EXPECT_EQ(padlock->Sprite()->Name(), "padlock");
        EXPECT_EQ(ring->Sprite()->Name(), "selection-ring");
        // Each use counts one of the screen's bundle and one of the skins' bundle it depends on.
        EXPECT_EQ(Bundle(*pictures, SkinPictures::kScreenBundle).UsedBy(), 2);
        EXPECT_EQ(Bundle(*pictures, SkinPictures::kSkinsBundle).UsedBy(), 3);
    }
    // Both handles ended with the block: the screen's bundle went from 2 uses to none and was
    // unloaded, and the skins' bundle went from 3 back to the 1 held since dressing.
    EXPECT_FALSE(Bundle(*pictures, SkinPictures::kScreenBundle).IsLoaded());
    EXPECT_EQ(Bundle(*pictures, SkinPictures::kSkinsBundle).UsedBy(), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(SkinPicturesTest, AMissingOrDamagedSetIsReportedAndPlainPicturesStandIn)
{
    struct Case
    {
        const char* what;
        // Receives the root folder of the copied set.
        std::function<void(const fs::path&)> damage;
        const char* error;
        // Which pictures still come from the set: eye-watcher, eye-ember, the padlock.
        bool watcher, ember, padlock;
    };
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything loads it.
    const auto write = [](const fs::path& file, const char* text) { std::ofstream(file, std::ios::trunc) << text; };
    // Damage spreads along the dependencies. Without a manifest nothing loads, and without the
    // skins bundle the padlock is lost too, as its bundle depends on that one. One bad picture
    // costs only itself, and a missing screen bundle costs only the padlock.
    const Case cases[] = {
        {"damaged manifest", [&](const fs::path& set) { write(set / "Windows" / "AssetBundleManifest.json", "{\"bundles\": ["); },
         "Couldn't find the AssetBundleManifest", false, false, false},
        {"no manifest bundle", [](const fs::path& set) { fs::remove_all(set / "Windows"); },
         "Couldn't find the AssetBundle Manifest", false, false, false},
        {"no skins bundle", [](const fs::path& set) { fs::remove_all(set / "skins"); },
         "Error while loading dependencies of AssetBundle skins", false, false, false},
        {"one damaged picture", [&](const fs::path& set) { write(set / "skins" / "eye-ember.json", "{\"Shapes\": 3}"); },
         "The picture eye-ember of the bundle skins is damaged", true, false, true},
        {"no screen bundle", [](const fs::path& set) { fs::remove_all(set / "skinselection"); },
         "The picture padlock could not be read", true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case damages a copy of its own, so the shipped files stay as they are and the
        // damage does not add up.
        Engine::TemporaryFolder folder;
        fs::copy(ShippedSet(), folder.Path(), fs::copy_options::recursive);
        c.damage(folder.Path());
        // Loaded again for each case, since sprites left by an earlier case could pass for
        // pictures that were loaded.
        Zarnith::GameSettings fresh = Zarnith::GameSettings::LoadFromResources();
        Engine::LogCapture log;

        auto pictures = std::make_shared<SkinPictures>(runner, folder.Path().string());
        pictures->Dress(fresh.Skins());
        const auto padlock = pictures->UseScreenPicture("padlock");

        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error));
        const auto& eyes = fresh.Skins().GetSkins(Zarnith::Skinnable::Eye);
        // The flags tell whether the real picture arrived, so a case fails both when too much is
        // lost and when damage goes unnoticed.
        EXPECT_EQ(eyes[0].Sprite() != SkinPictures::Placeholder(), c.watcher);
        EXPECT_EQ(eyes[1].Sprite() != SkinPictures::Placeholder(), c.ember);
        EXPECT_EQ(padlock->Sprite() != SkinPictures::Placeholder(), c.padlock);
        EXPECT_FALSE(eyes[1].Sprite()->GetMesh().vertices.empty()); // something to draw either way
    }
}
