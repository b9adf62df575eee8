/*
 * Exercises coroutine tasks against a frame loop that the test steps by hand. A task runs at once
 * up to its first wait, is parked there, and goes on when a later frame, an event or a finished
 * operation resumes it. The tests step the driver and compare logs, flags and counters to see when
 * that happened. Others cover results and exceptions passed to an awaiting task, owners destroyed
 * while their tasks wait, work posted from another thread, and the freeing of frames at shutdown.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Tasks/Delay.h"
#include "Platform/Engine/Tasks/EventWait.h"
#include "Platform/Engine/Tasks/FrameWaits.h"
#include "Platform/Engine/Tasks/MainThreadDispatcher.h"
#include "Platform/Engine/Tasks/OperationWait.h"
#include "Platform/Engine/Tasks/Task.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
// Counts destructions so a test can see that a dropped frame was freed.
struct Sentinel
{
    // Points at a counter in the test, which has to outlive the coroutine frame holding the
    // sentinel.
    int* destroyed;
    ~Sentinel() { ++*destroyed; }
};

// The log is held by reference and must outlive the task. The name is taken by value so that the
// coroutine frame keeps its own copy across the waits; a reference to the caller's temporary would
// dangle after the first one.
Task<> Record(std::vector<std::string>& log, std::string name, int frames)
{
    log.push_back(name + " start");
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    log.push_back(name + " next");
    co_await EndOfFrame();
    log.push_back(name + " end");
}

Task<int> Twice(int value)
{
    co_await NextFrame();
    co_return value * 2;
}

Task<int> Fails()
{
    co_await NextFrame();
    throw std::runtime_error("broken task");
}

class Waiter : public Component
{
public:
    int* reached = nullptr;
    int* destroyed = nullptr;
    // The sentinel lives in the coroutine frame, so the destroyed counter rises when that frame is
    // freed, even if the code after the wait never ran. The reached counter rises only if the task
    // was resumed.
    Task<> WaitThenMark(double seconds)
    {
        Sentinel sentinel{destroyed};
        co_await Delay(seconds);
        ++*reached;
    }
    Task<> AwaitChild()
    {
        co_await ChildOf(*this);
        ++*reached;
    }
    // Marks nothing itself, so a rise in the reached counter can only come from a parent that was
    // resumed.
    static Task<> ChildOf(const Waiter& owner)
    {
        co_await Delay(1.0);
    }
};
} // namespace

TEST(TaskTests, StartsAtOnceAndResumesInFrameOrder)
{
    TestSupport::FrameDriver driver;
    std::vector<std::string> log;
    // The returned handles are discarded on purpose: the tasks keep running without them.
    Record(log, "a", 1);
    Record(log, "b", 0); // no frame wait: reaches end of frame during this frame
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "b next"}));
    driver.Frame();
    // b parked for the end of frame first, so it resumes first.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "b next", "a next", "b end", "a end"}));
    log.clear();
    driver.Frame();
    EXPECT_TRUE(log.empty());
}

TEST(TaskTests, AwaitingYieldsResultsAndRethrows)
{
    TestSupport::FrameDriver driver;
    int result = 0;
    std::string error;
    auto outer = [&]() -> Task<> {
        result = co_await Twice(21);
        try
        {
            co_await Fails();
        }
        catch (const std::runtime_error& e)
        {
            error = e.what();
        }
    };
    LogCapture capture;
    Task<> task = outer();
    // Twice and Fails wait one frame apiece and run one after the other, so three frames are
    // enough for both.
    driver.Frames(3);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(error, "broken task");
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(capture.Count(LogType::Exception), 0u); // observed, so not logged
}

TEST(TaskTests, UnobservedExceptionIsLoggedOnce)
{
    TestSupport::FrameDriver driver;
    LogCapture capture;
    Fails(); // fire and forget
    driver.Frames(2);
    EXPECT_EQ(capture.Count(LogType::Exception), 1u);
    EXPECT_TRUE(capture.Contains(LogType::Exception, "broken task"));

    // With a handle kept, the same failure is not logged when it happens but when the last chance
    // to read it goes, at the assignment of an empty task below.
    Task<int> kept = Fails();
    driver.Frames(2);
    EXPECT_TRUE(kept.IsFaulted());
    EXPECT_EQ(capture.Count(LogType::Exception), 1u); // still held: someone may read it
    kept = {};
    EXPECT_EQ(capture.Count(LogType::Exception), 2u);
}

TEST(TaskTests, ScaledDelayHoldsAtTimeScaleZeroRealtimeDoesNot)
{
    // Frames of 0.1 s against waits of 0.5 s. Six frames at scale 0 give 0.6 s of real time and no
    // scaled time. At scale 1 the scaled wait stands at 0.4 s after four frames and is past its
    // end after six; the checks avoid the exact boundary at five, where rounding would decide.
    TestSupport::FrameDriver driver(0.1);
    int scaled = 0, real = 0;
    auto wait = [](int& flag, bool realtime) -> Task<> {
        if (realtime)
            co_await RealtimeDelay(0.5);
        else
            co_await Delay(0.5);
        flag = 1;
    };
    wait(scaled, false);
    wait(real, true);
    driver.App().GetTime().SetTimeScale(0.0);
    driver.Frames(6);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    driver.App().GetTime().SetTimeScale(1.0);
    driver.Frames(4);
    EXPECT_EQ(scaled, 0);
    driver.Frames(2);
    EXPECT_EQ(scaled, 1);
}

TEST(TaskTests, DestroyedOwnerIsNeverResumedAndItsFrameIsFreed)
{
    TestSupport::FrameDriver driver;
    Scene& scene = driver.App().GetSceneManager().CreateScene("Tasks");
    GameObject& object = scene.CreateObject("Waiter");
    Waiter& waiter = object.AddComponent<Waiter>();
    int reached = 0, destroyed = 0;
    waiter.reached = &reached;
    waiter.destroyed = &destroyed;
    Task<> own = waiter.WaitThenMark(0.5);
    waiter.AwaitChild();
    // The two parked tasks are WaitThenMark and ChildOf, both in a delay. AwaitChild is waiting
    // for its child and is not counted.
    EXPECT_EQ(TaskScheduler::Current().ParkedCount(), 2u);

    GameObject::Destroy(&object);
    EXPECT_TRUE(own.IsDropped());
    EXPECT_EQ(destroyed, 0); // the handle still holds the frame
    own = {};
    EXPECT_EQ(destroyed, 1);
    // Two seconds exceed both delays, so a task that was still alive would have raised the reached
    // counter by now.
    driver.RunFor(2.0);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(TaskScheduler::Current().ParkedCount(), 0u);
}

TEST(TaskTests, EventAndOperationWaits)
{
    TestSupport::FrameDriver driver;
    Event<int, std::string> twoArguments;
    Event<> none;
    std::string seen;
    bool loaded = false;
    driver.App().GetSceneManager().Register("Level", [](Scene&) {});
    driver.App().GetSceneManager().Register("Other", [](Scene&) {});
    // Runs up to the wait for twoArguments before run() returns, so the handler is in place for
    // the raises below. The lambda captures locals by reference and has to stay alive, as they do,
    // until the task has finished.
    auto run = [&]() -> Task<> {
        auto [number, text] = co_await WaitFor(twoArguments);
        seen = text + std::to_string(number);
        co_await WaitFor(none);
        auto& scenes = driver.App().GetSceneManager();
        const AsyncOperation* operation = co_await WaitFor(scenes.LoadSceneAsync("Level"));
        loaded = operation->IsDone() && operation->Error().empty();
        // The load is only requested here and finishes in a later frame, which leaves time to
        // start waiting for SceneLoaded on the next line.
        scenes.LoadSceneAsync("Other");
        Scene& other = co_await WaitFor(scenes.SceneLoaded); // by reference: scenes do not copy
        seen = other.Name();
    };
    run();
    none.Raise(); // not awaited yet: missed
    // Resumes the task inside Raise: the text is checked below with no frame in between, and by
    // then the task already waits for the other event.
    twoArguments.Raise(7, "x");
    twoArguments.Raise(8, "y"); // raised once: the wait took the first
    EXPECT_EQ(seen, "x7");
    // The wait has removed its own handler, so a finished wait leaves nothing behind on the event.
    EXPECT_TRUE(twoArguments.Empty());
    none.Raise();
    EXPECT_FALSE(loaded);
    driver.Frame();
    EXPECT_TRUE(loaded);
    driver.Frame();
    EXPECT_EQ(seen, "Other");
}

TEST(TaskTests, DispatcherRunsPostedActionsOnTheMainThreadOncePerFrame)
{
    TestSupport::FrameDriver driver;
    auto& dispatcher = driver.App().GetService<MainThreadDispatcher>();
    std::vector<int> order;
    bool onMain = false;
    dispatcher.RunOnMainThread([&] { order.push_back(0); });
    EXPECT_EQ(order, std::vector<int>{0}); // inline on the main thread
    std::thread worker([&] {
        dispatcher.RunOnMainThread([&] {
            onMain = driver.App().IsMainThread();
            order.push_back(1);
            dispatcher.Post([&] { order.push_back(3); }); // next drain
        });
        dispatcher.Post([&] { order.push_back(2); });
    });
    // Joining first means that both actions are queued before the frame runs. They touch order and
    // onMain only while the main thread drains the queue, so these need no lock.
    worker.join();
    EXPECT_EQ(order.size(), 1u);
    driver.Frame();
    EXPECT_TRUE(onMain);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    driver.Frame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST(TaskTests, ShuttingDownFreesParkedFrames)
{
    // Declared outside the block because the sentinel writes to it while the driver is being
    // destroyed.
    int destroyed = 0;
    {
        TestSupport::FrameDriver driver;
        auto forever = [](int& counter) -> Task<> {
            Sentinel sentinel{&counter};
            co_await Delay(1e9);
        };
        forever(destroyed);
        driver.Frame();
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}
