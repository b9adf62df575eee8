/*
 * Tests how a container follows the life of its scene. Registered builders add a SceneContext with
 * installers; when the scene loads, the context runs them on a container that has the game scene's
 * as its parent, builds it and passes the frame loop's ticks on to it. Unloading the scene
 * disposes that container. The tests follow one service through loading, ticking, unloading and
 * reloading, and then let an installer fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Scene.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
std::vector<std::string> s_trace;
// Counts the ticks of all Tickers together, so a test can still see whether ticking went on after
// an unloaded scene's Ticker is gone.
int s_ticksOfAll = 0;

// A game-wide service.
class Scores
{
public:
    int best = 12;
};

// A scene service driven by the frame loop.
class Ticker : public ITickable, public IFixedTickable, public ILateTickable, public IDisposable
{
public:
    // The level's installer does not bind Scores, so making a Ticker depends on the parent
    // container having it.
    explicit Ticker(Scores& scores) : m_scores(&scores) {}
    void Tick() override
    {
        ++ticks;
        ++s_ticksOfAll;
    }
    void FixedTick() override { ++fixedTicks; }
    void LateTick() override { ++lateTicks; }
    void Dispose() override { s_trace.push_back("Ticker.Dispose"); }
    Scores* m_scores;
    int ticks = 0;
    int fixedTicks = 0;
    int lateTicks = 0;
};

// A scene component: it gets its dependencies through Initialize, called by the installer.
class ScoreLabel : public Component
{
public:
    // The label exists before the installer that refers to it, so its services cannot come through
    // a constructor. Both pointers stay null until this has run.
    void Initialize(Scores& scores, Ticker& ticker)
    {
        m_scores = &scores;
        m_ticker = &ticker;
    }
    Scores* m_scores = nullptr;
    Ticker* m_ticker = nullptr;
};

class GameInstaller : public IInstaller
{
public:
    void InstallBindings(Container& container) override { container.Bind<Scores>(); }
};

class LevelInstaller : public IInstaller
{
public:
    explicit LevelInstaller(ScoreLabel& label) : m_label(&label) {}
    void InstallBindings(Container& container) override
    {
        // NonLazy makes the Ticker during the build, so it would tick even if nothing asked for
        // it.
        container.BindInterfacesAndSelfTo<Ticker>().NonLazy();
        // Captures a copy of the pointer and not the installer itself, so the callback does not
        // depend on the installer's lifetime. The label must still exist when it runs.
        container.QueueForInject([label = m_label](Container& c) { label->Initialize(c.Resolve<Scores>(), c.Resolve<Ticker>()); });
    }

private:
    ScoreLabel* m_label;
};

// Registers the builders under their names; the tests load the scenes themselves. Game has to be
// loaded along with Level, since Ticker needs its Scores.
void RegisterScenes(SceneManager& scenes)
{
    scenes.Register("Game", [](Scene& scene) {
        scene.CreateObject("Context").AddComponent<SceneContext>().AddInstaller(std::make_unique<GameInstaller>());
    });
    scenes.Register("Level", [](Scene& scene) {
        SceneContext& context = scene.CreateObject("Context").AddComponent<SceneContext>();
        ScoreLabel& label = scene.CreateObject("Score").AddComponent<ScoreLabel>();
        context.AddInstaller(std::make_unique<LevelInstaller>(label));
    });
}
} // namespace

TEST(SceneContext, SceneContainerLeansOnGameAndTicksWithTheFrameLoop)
{
    TestSupport::FrameDriver driver(0.01);
    SceneManager& scenes = driver.App().GetSceneManager();
    RegisterScenes(scenes);
    scenes.LoadSceneAsync("Game");
    driver.Frame();
    scenes.LoadSceneAsync("Level");
    driver.Frame(); // loads, builds, then ticks in the same frame
    SceneContext* level = scenes.GetScene("Level")->FindComponent<SceneContext>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->HasRun());
    Container& game = scenes.GetScene("Game")->FindComponent<SceneContext>()->GetContainer();
    EXPECT_EQ(level->GetContainer().Parent(), &game);

    Ticker& ticker = level->GetContainer().Resolve<Ticker>();
    EXPECT_EQ(ticker.m_scores, &game.Resolve<Scores>());
    ScoreLabel* label = scenes.GetScene("Level")->FindComponent<ScoreLabel>();
    EXPECT_EQ(label->m_scores->best, 12);
    EXPECT_EQ(label->m_ticker, &ticker);

    // The Ticker already ran in the frame that loaded its scene, so only the differences from here
    // on are compared.
    const int ticksBefore = ticker.ticks;
    const int fixedBefore = ticker.fixedTicks;
    driver.Frames(3);
    EXPECT_EQ(ticker.ticks - ticksBefore, 3);
    EXPECT_EQ(ticker.lateTicks, ticker.ticks);
    // Three frames of 0.01 s make 0.03 s, and 0.03 s divided by steps of 0.005 s gives 6.
    EXPECT_EQ(ticker.fixedTicks - fixedBefore, 6); // 0.01 s frames, 1/200 s fixed steps
}

TEST(SceneContext, UnloadingTheSceneDisposesItsContainerAndStopsItsTicks)
{
    s_trace.clear();
    TestSupport::FrameDriver driver;
    SceneManager& scenes = driver.App().GetSceneManager();
    RegisterScenes(scenes);
    scenes.LoadSceneAsync("Game");
    scenes.LoadSceneAsync("Level");
    driver.Frame();
    Container& game = scenes.GetScene("Game")->FindComponent<SceneContext>()->GetContainer();
    scenes.UnloadSceneAsync("Level");
    driver.Frame();
    EXPECT_EQ(s_trace, (std::vector<std::string>{"Ticker.Dispose"}));
    // Read from the static count, since the Ticker itself was disposed with its scene and must not
    // be touched.
    const int ticks = s_ticksOfAll;
    driver.Frames(2);
    EXPECT_EQ(s_ticksOfAll, ticks);
    // Disposal stops at the level's container; the parent belongs to the Game scene, which is
    // still loaded.
    EXPECT_FALSE(game.IsDisposed());

    // The scene can come back with a fresh container.
    scenes.LoadSceneAsync("Level");
    driver.Frame();
    // One frame has passed since the reload, so a new Ticker shows 1; one kept from the first load
    // would show more.
    EXPECT_EQ(scenes.GetScene("Level")->FindComponent<SceneContext>()->GetContainer().Resolve<Ticker>().ticks, 1);
}

TEST(SceneContext, ExplicitParentAndABrokenInstallerIsLoggedNotFatal)
{
    TestSupport::FrameDriver driver;
    SceneManager& scenes = driver.App().GetSceneManager();
    Container tools;
    tools.Bind<Scores>();
    scenes.Register("Broken", [&tools](Scene& scene) {
        SceneContext& context = scene.CreateObject("Context").AddComponent<SceneContext>();
        // No Game scene is loaded in this test, so the parent has to be named. The last check sees
        // that the link outlasts the failed install.
        context.SetParentContainer(tools);
        ScoreLabel& label = scene.CreateObject("Score").AddComponent<ScoreLabel>();
        context.AddInstaller(std::make_unique<LevelInstaller>(label));
        struct Failing : IInstaller
        {
            // Neither this container nor its parent binds a string, so the exception leaves the
            // installer in the middle of installing.
            void InstallBindings(Container& c) override { c.Resolve<std::string>(); }
        };
        context.AddInstaller(std::make_unique<Failing>());
    });
    // Has to exist before the scene loads, because the exception is logged during the frames that
    // follow.
    LogCapture log;
    scenes.LoadSceneAsync("Broken");
    driver.Frame();
    driver.Frame();
    EXPECT_TRUE(log.Contains(LogType::Exception, "Unable to resolve std::"));
    EXPECT_TRUE(scenes.IsLoaded("Broken"));
    EXPECT_EQ(scenes.GetScene("Broken")->FindComponent<SceneContext>()->GetContainer().Parent(), &tools);
}
