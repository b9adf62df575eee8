/*
 * Drives bundle and scene operations by hand, frame by frame, and checks what they report before,
 * during and after the frames they need. The fixture registers a Menu scene and puts a
 * RoutineRunner into a Host scene of the same app, so routines go past their first wait when a
 * test asks the driver for a frame. FindSceneOperation gives a typed operation whose lookup can
 * miss, and Journal turns an operation's events into strings whose order can be compared. The last
 * test leaves operations aside and checks the runner itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetBundleManagement/LoadSceneOperation.h"
#include "AssetBundleManagement/SlowEngineOperation.h"
#include "Common/InvalidOperationException.h"
#include "Common/RoutineRunner.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Support/FrameDriver.h"

using namespace Moltrask;

namespace
{
class OperationsTest : public ::testing::Test
{
protected:
    OperationsTest()
    {
        scenes().Register("Menu", [](Engine::Scene& scene) { scene.CreateObject("Title"); });
        runner = &scenes().CreateScene("Host").CreateObject("Runner").AddComponent<RoutineRunner>();
    }
    Engine::SceneManager& scenes() { return driver.App().GetSceneManager(); }

    TestSupport::FrameDriver driver;
    // Points at a component of the Host scene, so it must not be used once its GameObject has been
    // destroyed.
    RoutineRunner* runner = nullptr;
};

// The scene named, loaded; its "result" is the scene, or nothing.
class FindSceneOperation final : public SlowEngineOperation<Engine::Scene*>
{
public:
    FindSceneOperation(Engine::SceneManager& scenes, std::string load, std::string find)
        : m_scenes(scenes), m_load(std::move(load)), m_find(std::move(find))
    {
    }
    Engine::Scene* ExecuteResult() override { return nullptr; }
    std::string ToString() const override { return "finding " + m_find; }

protected:
    std::shared_ptr<Engine::AsyncOperation> GetEngineOperation() override { return m_scenes.LoadSceneAsync(m_load); }
    // Looks up m_find, not the scene that was loaded, so the engine's load can succeed while the
    // result is still null.
    Engine::Scene* GetResult(const Engine::AsyncOperation&) override { return m_scenes.GetScene(m_find); }

private:
    Engine::SceneManager& m_scenes;
    std::string m_load;
    std::string m_find;
};

struct Journal
{
    // The handlers keep this Journal's address, so it has to stay in place while the operation can
    // still raise events.
    explicit Journal(ObservableOperation<>& operation)
    {
        operation.BeforeStart().Add([this](auto&) { entries.push_back("start"); });
        // Cuts the number instead of rounding it: 0.0 gives "0.0", 1.0 gives "1.0", and 0.96 would
        // give "0.9".
        operation.Progress().Add([this](auto&, float p) { entries.push_back("progress " + std::to_string(p).substr(0, 3)); });
        operation.Complete().Add([this](auto&) { entries.push_back("complete"); });
        operation.Error().Add([this](auto&, const std::string& m) { entries.push_back("error " + m); });
    }
    std::vector<std::string> entries;
};
} // namespace

TEST_F(OperationsTest, TypedSlowOperationStoresAMissingResultAsItsException)
{
    for (const auto& [find, found] : {std::pair{"Menu", true}, std::pair{"Nowhere", false}})
    {
        // The first pass leaves Menu loaded. Unloading it and running a frame lets the second pass
        // start from the same state.
        if (scenes().IsLoaded("Menu"))
        {
            scenes().UnloadSceneAsync("Menu");
            driver.Frame();
        }
        FindSceneOperation operation(scenes(), "Menu", find);
        Engine::Task<> routine = operation.ExecuteAsync({});
        EXPECT_TRUE(operation.IsExecuting());
        driver.Frames(3);
        EXPECT_TRUE(routine.IsCompleted());
        EXPECT_FALSE(operation.IsExecuting());
        EXPECT_EQ(operation.Result() != nullptr, found) << find;
        // A null result does not escape from the routine, which completes in both passes. It is
        // kept in the operation, with a message built from ToString().
        EXPECT_EQ(operation.HasException(), !found) << find;
        if (!found)
            EXPECT_EQ(operation.ExceptionMessage(), "Failed to provide result during finding Nowhere");
    }
}

TEST_F(OperationsTest, SceneLoadReportsProgressAndCompletesOnce)
{
    LoadSceneOperation load(*runner, scenes(), "Menu", Engine::LoadSceneMode::Additive);
    Journal journal(load);
    EXPECT_EQ(load.ToString(), "Loading of scene Menu in Additive mode");
    Engine::Task<> started = load.Start({});
    // Start runs up to its first wait before it returns, so both entries are there although no
    // frame has run.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"start", "progress 0.0"}));
    driver.Frame(); // the load completes in this frame's scene step
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(scenes().IsLoaded("Menu"));
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"start", "progress 0.0", "progress 1.0", "complete"}));
    EXPECT_TRUE(started.IsCompleted()); // Start's wait sees it done in the same frame
}

TEST_F(OperationsTest, ExecutingWorkThatNeedsLaterFramesThrowsInsteadOfHanging)
{
    LoadSceneOperation load(*runner, scenes(), "Menu", Engine::LoadSceneMode::Additive);
    // Execute cannot run frames itself, so work that is still pending after its first step ends in
    // a throw.
    EXPECT_THROW(load.Execute(), InvalidOperationException);
    driver.Frame();
    EXPECT_TRUE(load.IsDone()); // the routine it started still ends the work
}

TEST_F(OperationsTest, RunnerDropsStoppedRoutinesAndAllOfThemWhenDestroyed)
{
    int steps = 0;
    auto counting = [&steps](Engine::LifetimeToken) -> Engine::Task<> {
        for (;;)
        {
            ++steps;
            co_await Engine::NextFrame();
        }
    };
    const auto first = runner->StartRoutine(counting);
    const auto second = runner->StartRoutine(counting);
    driver.Frame();
    // A routine counts once when started and once per frame: 2 + 2 = 4. With the first one
    // stopped, the next frame adds one, giving 5.
    EXPECT_EQ(steps, 4);
    runner->StopRoutine(first);
    EXPECT_FALSE(runner->IsRunning(first));
    driver.Frame();
    EXPECT_EQ(steps, 5);
    int destroyed = 0;
    runner->Destroyed().Add([&destroyed] { ++destroyed; });
    Engine::GameObject::Destroy(&runner->GetGameObject()); // at the end of the next frame
    driver.Frame();
    // Taken after the destroying frame, because the second routine may still have stepped during
    // it. From here on the count must stand still.
    const int atDestruction = steps;
    driver.Frames(2);
    EXPECT_EQ(steps, atDestruction);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(second == first);
}
