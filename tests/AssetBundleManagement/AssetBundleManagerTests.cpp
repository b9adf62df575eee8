/*
 * Tests how an AssetBundleManager loads bundles with their dependencies, counts their users and
 * reports failures. The fixture writes a small bundle set to disk before a test makes its manager,
 * which reads the manifest and takes a lasting use of common on construction. That use is why
 * common and base stay at one user after other work is given back. Operations are made first and
 * then run, either at once with Execute or over frames with ExecuteAsync while the driver advances
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "AssetBundleManagement/AssetBundleManager.h"
#include "AssetBundleManagement/Utility.h"
#include "Common/InvalidOperationException.h"
#include "Common/RoutineRunner.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Scene.h"
#include "Persistence/TemporaryDataFolder.h"
#include "Platform/Engine/Paths.h"
#include "Support/FrameDriver.h"

using namespace Moltrask::AssetBundleManagement;
namespace fs = std::filesystem;

namespace
{
// Replaces a file that already exists, which the manifest cases rely on.
void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A bundle set: common (needs base), skins (needs common and base), levelscene (a scene bundle),
// broken (needs missing, whose folder does not exist).
class BundleSet : public ::testing::Test
{
protected:
    // The members are constructed before this body, so the temporary folder is set up before the
    // files are written.
    BundleSet()
    {
        const fs::path root = Root();
        Write(root / Utility::GetManifestNameByPlatform() / "bundle.json",
              R"({"name": "manifest", "assets": ["AssetBundleManifest.json"]})");
        // skins names common alone; base reaches it through common. missing is listed here but
        // gets no folder, so loading it has to fail.
        Write(root / Utility::GetManifestNameByPlatform() / "AssetBundleManifest.json", R"({"bundles": [
            {"name": "base"}, {"name": "common", "dependencies": ["base"]},
            {"name": "skins", "dependencies": ["common"]}, {"name": "levelscene"},
            {"name": "missing"}, {"name": "broken", "dependencies": ["missing"]}]})");
        Write(root / "base" / "bundle.json", R"({"assets": ["Palette.json"]})");
        Write(root / "base" / "Palette.json", R"({"accent": "#4fd1ff"})");
        Write(root / "common" / "bundle.json", R"({"assets": ["Font.txt"]})");
        Write(root / "common" / "Font.txt", "rounded");
        Write(root / "skins" / "bundle.json", R"({"mainAsset": "Eye", "assets": ["Eye.json", "Thorn.json"]})");
        Write(root / "skins" / "Eye.json", R"({"shape": "circle"})");
        Write(root / "skins" / "Thorn.json", R"({"shape": "spike"})");
        Write(root / "levelscene" / "bundle.json", R"({"scenes": ["Scenes/LevelComposer.scene", "Scenes/Bonus.scene"]})");
        Write(root / "broken" / "bundle.json", R"({"assets": []})");
    }

    static fs::path Root() { return Engine::Paths::StreamingAssetsFolder() / "AssetBundles" / Utility::GetFolderNameByPlatform(); }
    // The set this platform ships, as the game would find it.
    AssetBundleManager Make() { return AssetBundleManager(*runner); }
    int Users(AssetBundleManager& manager, const char* name) { return manager.AssetBundles().at(name)->UsedBy(); }
    bool Loaded(AssetBundleManager& manager, const char* name) { return manager.AssetBundles().at(name)->IsLoaded(); }

    TestSupport::TemporaryDataFolder folder;
    TestSupport::FrameDriver driver;
    // Declared after driver, whose scene manager its initializer uses.
    Moltrask::RoutineRunner* runner =
        &driver.App().GetSceneManager().CreateScene("Host").CreateObject("Runner").AddComponent<Moltrask::RoutineRunner>();
};
} // namespace

TEST_F(BundleSet, ConstructionKeepsCommonInUseAndMapsTheScenesOfSceneBundles)
{
    AssetBundleManager manager = Make();
    EXPECT_EQ(Users(manager, "common"), 1);
    // This use comes from common's dependency on base.
    EXPECT_EQ(Users(manager, "base"), 1);
    EXPECT_TRUE(manager.AssetBundles().at("common")->FullyLoaded());
    EXPECT_EQ(manager.GetAddressOf(manager.GetAsset("common", "Font"))->AssetBundleName, "common");
    // Scenes are looked up by file name, without the folder and extension given in bundle.json.
    EXPECT_EQ(manager.BundleOfScene("LevelComposer")->Name(), "levelscene");
    EXPECT_EQ(manager.BundleOfScene("Bonus")->Name(), "levelscene");
    EXPECT_FALSE(Loaded(manager, "levelscene"));
    EXPECT_FALSE(Loaded(manager, "skins"));
}

TEST_F(BundleSet, UsesCountPerBundleAndTheLastUserUnloads)
{
    AssetBundleManager manager = Make();
    manager.StartUsingBundle("skins", false)->Execute();
    manager.StartUsingBundle("skins", false)->Execute();
    manager.FinishUsingBundle("skins", false)->Execute();
    EXPECT_EQ(Users(manager, "skins"), 1);
    // skins was started twice but adds a single use to common: 1 + 1, not 1 + 2.
    EXPECT_EQ(Users(manager, "common"), 2); // construction's use and this one
    manager.FinishUsingBundle("skins", false)->Execute();
    EXPECT_FALSE(Loaded(manager, "skins"));
    EXPECT_EQ(Users(manager, "common"), 1);
    // base stays because common still holds it.
    EXPECT_TRUE(Loaded(manager, "base"));
}

TEST_F(BundleSet, AssetsAreFoundOnlyInLoadedBundlesAndKeepTheirFirstAddress)
{
    AssetBundleManager manager = Make();
    // GetAsset doesn't load the bundle; LoadAsset does, and takes a use of it.
    EXPECT_EQ(manager.GetAsset("skins", "Eye"), nullptr);
    EXPECT_FALSE(Loaded(manager, "skins"));

    auto loading = manager.LoadAsset("skins", "Eye");
    const AssetBundleManager::Asset eye = loading->ExecuteResult();
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->Text(), R"({"shape": "circle"})");
    // The asset already has an address from loading, and this second one must not replace it.
    manager.SetAddressedAsset(eye, "elsewhere", "Other");
    EXPECT_EQ(manager.GetAddressOf(eye)->AssetBundleName, "skins");
    EXPECT_EQ(manager.GetAddressOf(eye)->AssetName, "Eye");
    manager.UnloadAsset("skins", "Eye")->Execute();
    EXPECT_FALSE(Loaded(manager, "skins"));
}

TEST_F(BundleSet, FailuresCarryTheirContextAndGiveBackWhatTheyTook)
{
    AssetBundleManager manager = Make();
    Engine::LogCapture log;
    // The same failure is run first in one go and then over frames; the second pass would also
    // notice a use or load left behind by the first.
    for (bool async : {false, true})
    {
        auto start = manager.StartUsingBundle("broken", false);
        if (async)
        {
            Engine::Task<> routine = start->ExecuteAsync({});
            driver.Frames(3);
        }
        else
            start->Execute();
        // Contexts read from the outermost step inwards, ending at the path of the bundle that
        // couldn't load.
        EXPECT_EQ(start->ExceptionMessage(),
                  "Error while loading dependencies of AssetBundle broken: Error while loading dependencies of AssetBundle "
                  "broken: Error while using AssetBundle missing: Failed to provide result during Loading of AssetBundle at " +
                      manager.GetAssetBundlePath("missing"));
        EXPECT_FALSE(Loaded(manager, "broken")) << async;
        EXPECT_EQ(Users(manager, "broken"), 0);
    }
    // Nose isn't listed in skins. The use of skins taken for it must be given back, which also
    // returns common to 1.
    auto asset = manager.LoadAsset("skins", "Nose");
    EXPECT_EQ(asset->ExecuteResult(), nullptr);
    EXPECT_NE(asset->ExceptionMessage().find("Error while loading dependencies of Asset (skins, Nose): "), std::string::npos);
    EXPECT_FALSE(Loaded(manager, "skins"));
    EXPECT_EQ(Users(manager, "common"), 1);
    try
    {
        // An unknown name throws while the operation is being made, so there is no Execute call
        // here.
        manager.StartUsingBundle("nope", false);
        FAIL();
    }
    catch (const Moltrask::InvalidOperationException& e)
    {
        EXPECT_STREQ(e.what(), "AssetBundle nope doesn't exist");
    }
}

TEST_F(BundleSet, TwoStartsInTheSameFramesShareOneLoad)
{
    AssetBundleManager manager = Make();
    auto first = manager.StartUsingBundle("skins", true);
    auto second = manager.StartUsingBundle("skins", true);
    // Both start before the driver runs a frame, so the second can't rely on a load finished in an
    // earlier frame.
    Engine::Task<> a = first->ExecuteAsync({});
    Engine::Task<> b = second->ExecuteAsync({});
    driver.Frames(5);
    // An assertion, because the checks below mean nothing until both have ended.
    ASSERT_TRUE(a.IsCompleted() && b.IsCompleted());
    EXPECT_FALSE(first->HasException() || second->HasException()) << first->ExceptionMessage() << second->ExceptionMessage();
    // Sharing the load still counts two users.
    EXPECT_EQ(Users(manager, "skins"), 2);
    EXPECT_TRUE(manager.AssetBundles().at("skins")->FullyLoaded());
}

TEST_F(BundleSet, SceneWorkWithoutABundleEndsAtOnce)
{
    AssetBundleManager manager = Make();
    // MainMenu belongs to no bundle here, so the operation has nothing to load and ends without an
    // error.
    auto load = manager.LoadSceneDependencies("MainMenu", true);
    load->Execute();
    EXPECT_FALSE(load->HasException());
    auto scene = manager.LoadSceneDependencies("LevelComposer", true);
    Engine::Task<> routine = scene->ExecuteAsync({});
    driver.Frames(3);
    EXPECT_TRUE(Loaded(manager, "levelscene"));
    EXPECT_TRUE(manager.AssetBundles().at("levelscene")->FullyLoaded());
    // Gives back the scene's use, the only one on levelscene, so the bundle unloads.
    manager.UnloadSceneDependencies("LevelComposer")->Execute();
    EXPECT_FALSE(Loaded(manager, "levelscene"));
}

TEST_F(BundleSet, AMissingOrDamagedManifestIsRefused)
{
    struct Case
    {
        const char* manifest;
        const char* message;
    };
    // The cases are a missing manifest folder, a name that isn't a string, and a dependency on an
    // unlisted bundle. The messages differ by a space in "AssetBundle Manifest", which tells a
    // missing manifest from a damaged one.
    for (const Case& c : {Case{nullptr, "Couldn't find the AssetBundle Manifest"},
                          Case{"{\"bundles\": [{\"name\": 3}]}", "Couldn't find the AssetBundleManifest"},
                          Case{"{\"bundles\": [{\"name\": \"a\", \"dependencies\": [\"b\"]}]}",
                               "Couldn't find the AssetBundleManifest"}})
    {
        const fs::path manifest = Root() / Utility::GetManifestNameByPlatform();
        if (c.manifest == nullptr)
            fs::remove_all(manifest);
        else
            Write(manifest / "AssetBundleManifest.json", c.manifest);
        // The first case deleted the whole folder, so bundle.json has to be written again for the
        // later ones.
        if (c.manifest)
            Write(manifest / "bundle.json", R"({"assets": ["AssetBundleManifest.json"]})");
        Engine::LogCapture log;
        try
        {
            Make();
            FAIL() << c.message;
        }
        catch (const Moltrask::InvalidOperationException& e)
        {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}
