/*
 * Runs scene transitions from request to end against a small bundle set written to a temporary
 * folder. A request goes to SceneManager, which gets the scene's bundles from AssetBundleManager
 * and loads the scene through the engine while the test runs frames. The tests then look at the
 * engine's scenes, the bundles' loaded state and the captured log. The fixture's member order
 * matters, since the files must exist before the managers are built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AssetBundleManagement/AssetBundleManager.h"
#include "AssetBundleManagement/AssetBundleManagerDebugger.h"
#include "AssetBundleManagement/SceneManager.h"
#include "AssetBundleManagement/Utility.h"
#include "Common/RoutineRunner.h"
#include "Persistence/TemporaryDataFolder.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Scene.h"
#include "Support/FrameDriver.h"

using namespace Moltrask::AssetBundleManagement;
namespace fs = std::filesystem;

namespace
{
void Write(const fs::path& path, const std::string& text)
{
    // An ofstream creates no folders, so the parents have to come first. The temporary stream
    // closes at the end of its statement, which leaves the file complete for the next reader.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Two scenes of the "menuscene" bundle, which needs "art"; a third scene no bundle holds; a
// fourth whose bundle needs a bundle that cannot be read.
class SceneTransitions : public ::testing::Test
{
protected:
    SceneTransitions()
    {
        // The engine knows all four scenes, Broken included, so a transition to Broken can fail on
        // its bundles but not for want of a registered scene.
        for (const char* name : {"Menu", "Options", "Plain", "Broken"})
            scenes().Register(name, [](Engine::Scene& scene) { scene.CreateObject("Root"); });
    }
    // Written before the manager reads the set.
    static bool WriteSet()
    {
        const fs::path root = Engine::Paths::StreamingAssetsFolder() / "AssetBundles" / Utility::GetFolderNameByPlatform();
        Write(root / Utility::GetManifestNameByPlatform() / "bundle.json", R"({"assets": ["AssetBundleManifest.json"]})");
        // "gone" is listed here but gets no folder or bundle.json below, which is what makes the
        // dependency of "brokenscene" unreadable. "Plain" appears in no bundle's scene list.
        Write(root / Utility::GetManifestNameByPlatform() / "AssetBundleManifest.json", R"({"bundles": [
            {"name": "art"}, {"name": "menuscene", "dependencies": ["art"]},
            {"name": "gone"}, {"name": "brokenscene", "dependencies": ["gone"]}]})");
        Write(root / "art" / "bundle.json", R"({"assets": ["Logo.txt"]})");
        Write(root / "art" / "Logo.txt", "Z");
        Write(root / "menuscene" / "bundle.json", R"({"scenes": ["Scenes/Menu.scene", "Scenes/Options.scene"]})");
        Write(root / "brokenscene" / "bundle.json", R"({"scenes": ["Scenes/Broken.scene"]})");
        return true;
    }
    Engine::SceneManager& scenes() { return driver.App().GetSceneManager(); }
    bool Loaded(const char* bundle) { return bundles.AssetBundles().at(bundle)->IsLoaded(); }
    void RunFrames(int count) { driver.Frames(count); }

    TestSupport::TemporaryDataFolder folder;
    // Members initialize in declaration order, so this flag exists to run WriteSet after the
    // temporary folder is set up and before the driver, the runner and the bundle manager. Moved
    // further down, it would write the set too late.
    bool written = WriteSet();
    TestSupport::FrameDriver driver;
    Moltrask::RoutineRunner& runner =
        scenes().CreateScene("Host").CreateObject("Runner").AddComponent<Moltrask::RoutineRunner>();
    AssetBundleManager bundles{runner};
    // Holds a pointer to bundles and is declared after it, so it is also destroyed first.
    SceneManager transitions{&bundles, runner, scenes()};
};
} // namespace

TEST_F(SceneTransitions, FirstTransitionLoadsTheSceneWithItsBundlesAndMakesItActive)
{
    Engine::LogCapture log;
    int called = 0;
    transitions.LoadScene("Menu", [&called](Engine::Scene& scene, Engine::LoadSceneMode) {
        EXPECT_EQ(scene.Name(), "Menu");
        ++called;
    });
    EXPECT_TRUE(transitions.IsTransitioning());
    RunFrames(6);
    EXPECT_FALSE(transitions.IsTransitioning());
    EXPECT_TRUE(scenes().IsLoaded("Menu"));
    EXPECT_EQ(scenes().ActiveScene()->Name(), "Menu");
    // "menuscene" is the bundle that holds Menu; "art" is loaded as its dependency.
    EXPECT_TRUE(Loaded("menuscene") && Loaded("art"));
    EXPECT_EQ(called, 1);
    // There is no earlier transition whose scene would have to go, so nothing may be logged as
    // unloading.
    EXPECT_FALSE(log.Contains(Engine::LogType::Info, "Unloading "));
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "SetActiveScene: Menu"));
}

TEST_F(SceneTransitions, ActivationWaitsAtExactlyNineTenths)
{
    const auto load = scenes().LoadSceneAsync("Plain");
    // With activation held back, the load stops short of its end however many frames pass; three
    // are run to show that it stays there.
    load->SetAllowSceneActivation(false);
    RunFrames(3);
    EXPECT_FALSE(load->IsDone());
    // Compared exactly, not within a tolerance, so code that waits for the value 0.9f can rely on
    // it.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(scenes().IsLoaded("Plain"));
    load->SetAllowSceneActivation(true);
    RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(scenes().IsLoaded("Plain"));
}

TEST_F(SceneTransitions, ARequestDuringATransitionIsIgnoredWithAWarning)
{
    transitions.LoadScene("Menu");
    // Opened after the first request, so the log holds nothing from the start of that transition.
    Engine::LogCapture log;
    bool ignoredCalled = false;
    transitions.LoadScene("Plain", [&](Engine::Scene&, Engine::LoadSceneMode) { ignoredCalled = true; });
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "SceneFader: Ignoring loading of scene Plain because another transition is in progress"));
    // Lets the first transition finish, which shows that the second request was dropped and not
    // queued for later.
    RunFrames(6);
    EXPECT_FALSE(scenes().IsLoaded("Plain"));
    EXPECT_FALSE(ignoredCalled);
}

TEST_F(SceneTransitions, TheNextTransitionUnloadsThePreviousSceneAndGivesBackItsBundles)
{
    transitions.LoadScene("Menu");
    RunFrames(6);
    transitions.LoadScene("Plain"); // no bundle holds it
    RunFrames(6);
    EXPECT_FALSE(scenes().IsLoaded("Menu"));
    EXPECT_TRUE(scenes().IsLoaded("Plain"));
    // Plain needs no bundle, so once Menu is gone nothing uses "menuscene", and nothing uses "art"
    // through it.
    EXPECT_FALSE(Loaded("menuscene") || Loaded("art"));
    EXPECT_EQ(transitions.PreviousScene(), "Menu");
    EXPECT_EQ(transitions.CurrentScene(), "Plain");
}

TEST_F(SceneTransitions, AFailedTransitionEndsAndTheNextOneIsServed)
{
    Engine::LogCapture log;
    transitions.LoadScene("Broken");
    RunFrames(6);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Error while preloading Scene Broken"));
    EXPECT_FALSE(scenes().IsLoaded("Broken"));
    EXPECT_FALSE(transitions.IsTransitioning());
    // A new request would be ignored if the failure had left the transition marked as running, so
    // Options loading proves that the manager is free again.
    transitions.LoadScene("Options");
    RunFrames(6);
    EXPECT_TRUE(scenes().IsLoaded("Options"));
    AssetBundleManagerDebugger& debugger =
        scenes().GetScene("Options")->CreateObject("Debugger").AddComponent<AssetBundleManagerDebugger>();
    debugger.Initialize(bundles);
    // Options is the one loaded scene from "menuscene", hence one user; the failed transition must
    // not have added another.
    EXPECT_NE(debugger.Describe().find("menuscene: used by 1, loaded"), std::string::npos) << debugger.Describe();
}
