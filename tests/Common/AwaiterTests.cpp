/*
 * Tests the objects that let a coroutine wait for a popup to hide, a tween to complete or a worker
 * thread to report. Each awaiter subscribes to its source, takes at most one continuation and
 * completes once; breaking that order throws with a fixed message. Popup and tween continuations
 * run during the notification or the frame that completes them, whereas a worker's signal is
 * posted and runs in a later frame on the main thread. Several tests end an awaiter or its owner
 * early to show that no callback outlives it.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Common/EventAwaiter.h"
#include "Common/InvalidOperationException.h"
#include "Common/PopupAwaiter.h"
#include "Common/TweenAwaiter.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Tasks/Task.h"
#include "Platform/Engine/Tweening/Tweens.h"
#include "Support/FrameDriver.h"

using namespace Moltrask;

namespace
{
// Only its hide notification matters to the awaiter.
class FakePopup : public IPopup
{
public:
    void Show() override {}
    void Hide() override {}
    Engine::Task<> ShowAsync() override { co_return; }
    Engine::Task<> HideAsync() override { co_return; }
    Event<>& Shown() override { return m_unused; }
    Event<>& Hidden() override { return m_unused; }
    Event<>& ShowAnimationComplete() override { return m_unused; }
    // Has an event of its own, apart from the one the others share, so that Empty on it tells
    // whether the awaiter is still subscribed.
    Event<>& HideAnimationComplete() override { return m_hidden; }
    Event<> m_hidden;
    Event<> m_unused;
};

// Completes when a worker thread reports, as an SDK callback would.
class WorkerAwaiter final : public EventAwaiter
{
public:
    // Registration happens here because a virtual call made in the base constructor would not
    // reach the override below.
    explicit WorkerAwaiter(Event<>& done) : m_done(done) { RegisterCallback(); }
    // The event can outlive the awaiter and its callback captures this, so the subscription has to
    // go first.
    ~WorkerAwaiter() override { m_done.Remove(m_token); }

protected:
    // The callback runs on whichever thread raises the event, so SignalCompletion is what has to
    // bring the continuation back to the main thread.
    void RegisterCallback() override { m_token = m_done.Add([this] { SignalCompletion(); }); }

private:
    Event<>& m_done;
    EventToken m_token;
};

void ExpectThrows(const std::function<void()>& call, const std::string& message)
{
    try
    {
        call();
        // Reached only if the call returned normally. An exception of another type is not caught
        // and fails the test by itself.
        ADD_FAILURE() << "expected: " << message;
    }
    catch (const InvalidOperationException& e)
    {
        EXPECT_EQ(std::string(e.what()), message);
    }
}
} // namespace

TEST(PopupAwaiterTests, ContinuationRunsOnceAtTheNextHide)
{
    TestSupport::FrameDriver driver;
    FakePopup popup;
    PopupAwaiter awaiter = GetAwaiter(popup);
    int resumed = 0;
    awaiter.OnCompleted([&] { ++resumed; });
    ExpectThrows([&] { awaiter.OnCompleted([] {}); }, "Task continuation set twice");
    popup.m_hidden.Raise();
    EXPECT_EQ(resumed, 1); // synchronously
    // Completing also removes the subscription, which is why the second Raise finds nobody.
    EXPECT_TRUE(popup.m_hidden.Empty());
    popup.m_hidden.Raise(); // a second hide no longer reaches it
    EXPECT_EQ(resumed, 1);
    ExpectThrows([&] { awaiter.Complete(); }, "Task done before calling Complete");
}

TEST(PopupAwaiterTests, HiddenBeforeWaitingIsAlreadyComplete)
{
    TestSupport::FrameDriver driver;
    FakePopup popup;
    PopupAwaiter awaiter(popup);
    popup.m_hidden.Raise();
    // The awaiter subscribes when it is built, so a hide that comes before anyone waits is kept
    // and not lost.
    EXPECT_TRUE(awaiter.IsCompleted());
    ExpectThrows([&] { awaiter.OnCompleted([] {}); }, "Task done before setting continuation");

    std::vector<std::string> log;
    // The lambda is held in a variable because the coroutine still reaches its captures through it
    // after resuming.
    auto flow = [&]() -> Engine::Task<> {
        log.push_back("show");
        co_await GetAwaiter(popup);
        log.push_back("closed");
    };
    // Runs at once up to the co_await. The hide raised earlier doesn't count for this new awaiter,
    // so "closed" has to wait for the next one.
    flow();
    EXPECT_EQ(log, std::vector<std::string>{"show"});
    popup.m_hidden.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"show", "closed"}));
}

TEST(TweenAwaiterTests, TakesTheCompletionSlotAndResumesATask)
{
    TestSupport::FrameDriver driver(0.1);
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Awaiters");
    Engine::Transform& transform = scene.CreateObject("T").GetTransform();
    int earlier = 0;
    bool done = false;
    // A tween has one completion slot, and awaiting it overwrites the callback set here. At 0.1 s
    // a frame, two frames reach 0.2 of 0.3 s, and two more take it past the end.
    Engine::Tween tween = Engine::Tweens::Scale(transform, 2.0f, 0.3f).OnComplete([&] { ++earlier; });
    auto flow = [&]() -> Engine::Task<> {
        co_await GetAwaiter(tween);
        done = transform.LocalScale().x == 2.0f;
    };
    flow();
    driver.Frames(2);
    EXPECT_FALSE(done);
    driver.Frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(earlier, 0); // replaced by the awaiter
}

TEST(TweenAwaiterTests, AnAwaiterGoneBeforeTheTweenEndsIsNotCalled)
{
    TestSupport::FrameDriver driver(0.1);
    bool completed = false;
    Engine::Tween tween = Engine::Tweens::Value(0, 1, 0.2f, [](float) {});
    {
        // The inner scope destroys the awaiter while the tween still has its 0.2 s to go, so its
        // destructor must clear the callback it left there.
        TweenAwaiter awaiter(tween);
        awaiter.OnCompleted([&] { completed = true; });
    }
    driver.Frames(4); // would run a dangling callback under the sanitizers
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST(EventAwaiterTests, SignalFromAnotherThreadResumesOnTheMainThread)
{
    TestSupport::FrameDriver driver;
    Event<> workerDone;
    bool resumedOnMain = false;
    auto flow = [&]() -> Engine::Task<> {
        co_await WorkerAwaiter(workerDone);
        resumedOnMain = driver.App().IsMainThread();
    };
    Engine::Task<> task = flow();
    std::thread worker([&] { workerDone.Raise(); });
    // Joining first means the signal has certainly been given, so an unfinished task below proves
    // posting and not a slow thread.
    worker.join();
    EXPECT_FALSE(task.IsCompleted()); // posted, not run on the worker
    driver.Frame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(resumedOnMain);

    WorkerAwaiter twice(workerDone);
    // The signal counts even without a continuation, so the second one is already too late.
    twice.SignalCompletion();
    ExpectThrows([&] { twice.SignalCompletion(); }, "Task done before calling Complete");
}

TEST(EventAwaiterTests, ATaskWhoseOwnerEndsLeavesThePostedContinuationHarmless)
{
    TestSupport::FrameDriver driver;
    Event<> workerDone;
    int resumed = 0;
    // The unnamed token parameter is what ties the task to its owner, even though the body doesn't
    // read it.
    auto flow = [&](Engine::LifetimeToken) -> Engine::Task<> {
        co_await WorkerAwaiter(workerDone);
        ++resumed;
    };
    auto owner = std::make_unique<Engine::Lifetime>();
    flow(owner->Token());
    std::thread worker([&] { workerDone.Raise(); });
    worker.join();
    owner.reset(); // drops the task and frees the awaiter before the post runs
    driver.Frames(2);
    EXPECT_EQ(resumed, 0);
}
