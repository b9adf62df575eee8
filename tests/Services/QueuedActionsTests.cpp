/*
 * Checks that QueuedActions starts its stored actions one after another, each when the task before
 * it has ended, whether by success, exception or loss of its owner. The actions write to a shared
 * log, which shows their order and that none runs twice. Time passes only through the driver, so
 * Execute returns early and the tests run frames to move it on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Services/QueuedActions.h"
#include "Platform/Engine/Tasks/Delay.h"
#include "Platform/Engine/Tasks/Lifetime.h"
#include "Support/FrameDriver.h"

using Zarnith::QueuedActions;

namespace
{
// The name is taken by value because the coroutine is still suspended after the caller's temporary
// is gone; the log is a reference and has to outlive the wait.
Engine::Task<> Wait(std::vector<std::string>& log, std::string name, double seconds)
{
    co_await Engine::RealtimeDelay(seconds);
    log.push_back(name);
}

Engine::Task<> FailLater(std::vector<std::string>& log)
{
    co_await Engine::RealtimeDelay(0.1);
    log.push_back("fail");
    throw std::runtime_error("the question broke");
}

// The token ties the wait to its owner: once the Lifetime is destroyed the coroutine is dropped,
// so the push below is not reached.
Engine::Task<> Forever(Engine::LifetimeToken, std::vector<std::string>& log)
{
    co_await Engine::RealtimeDelay(1e9);
    log.push_back("never");
}
} // namespace

TEST(QueuedActionsTest, RunsEachActionOnceInOrderEvenWhenOneThrowsFailsOrIsDropped)
{
    TestSupport::FrameDriver driver;
    QueuedActions queue;
    std::vector<std::string> log;
    auto owner = std::make_unique<Engine::Lifetime>();
    queue.EnqueueAction([&] { return Wait(log, "first", 0.2); });
    // Without a co_ keyword this lambda is a plain function, so it throws from the call itself,
    // before there is a task to await. FailLater covers the other case, a task that fails later.
    queue.EnqueueAction([]() -> Engine::Task<> { throw std::runtime_error("could not start"); });
    queue.EnqueueAction([&] { return FailLater(log); });
    queue.EnqueueAction([&] { return Forever(owner->Token(), log); });
    queue.EnqueueAction([&] { return Wait(log, "last", 0.1); });

    Engine::Task<> execution = queue.Execute();
    EXPECT_TRUE(queue.IsExecuting());
    // A second press while the first runs does nothing.
    Engine::Task<> again = queue.Execute();
    EXPECT_TRUE(again.IsCompleted());
    driver.RunFor(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "fail"}));
    owner.reset(); // the screen that asked goes away mid-question
    driver.RunFor(1.0);
    EXPECT_TRUE(execution.IsCompleted());
    EXPECT_FALSE(queue.IsExecuting());
    EXPECT_EQ(log, (std::vector<std::string>{"first", "fail", "last"}));
    EXPECT_EQ(queue.Count(), 0u);

    // Nothing runs twice.
    Engine::Task<> next = queue.Execute();
    driver.Frames(3);
    EXPECT_TRUE(next.IsCompleted());
    EXPECT_EQ(log.size(), 3u);
}

TEST(QueuedActionsTest, AnActionQueuedDuringAnExecutionWaitsForTheNext)
{
    TestSupport::FrameDriver driver;
    QueuedActions queue;
    std::vector<std::string> log;
    // The action adds to the queue that is running it. The new entry is left for the next Execute,
    // so the count is 1 after the first one.
    queue.EnqueueAction([&] {
        queue.EnqueueAction([&] { return Wait(log, "later", 0.0); });
        return Wait(log, "now", 0.1);
    });
    Engine::Task<> first = queue.Execute();
    driver.RunFor(0.5);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(log, std::vector<std::string>{"now"});
    EXPECT_EQ(queue.Count(), 1u);
    (void)queue.Execute();
    driver.RunFor(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "later"}));
}
