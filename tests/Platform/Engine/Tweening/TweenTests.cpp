/*
 * Tests single tweens: easing, moving, rotating, scaling, colouring, delays, loops, callbacks,
 * killing and waiting in a task. Most tests share a fixture whose driver advances 0.1 s a frame,
 * so expected values follow from the frame count, the duration and the ease. A tween is configured
 * through its handle and then changes its target as the driver steps frames. Further tests check
 * that old handles do no harm to newer tweens, that running tweens allocate nothing once storage
 * is warm, and that a tween started during a frame shows the right value in that same frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Tasks/Task.h"
#include "Platform/Engine/Tweening/TweenManager.h"
#include "Platform/Engine/Tweening/TweenWait.h"
#include "Platform/Engine/Tweening/Tweens.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
// Smallest possible colour target. The field is public so that a test can set the start colour and
// read the result directly.
class Tinted : public Component, public IColorTarget
{
public:
    Color GetColor() const override { return m_color; }
    void SetColor(const Color& color) override { m_color = color; }
    Color m_color = Color::White();
};

class TweenTest : public ::testing::Test
{
protected:
    TestSupport::FrameDriver driver{0.1};
    Scene& scene = driver.App().GetSceneManager().CreateScene("Tweens");
    GameObject& object = scene.CreateObject("Target");
    Transform& transform = object.GetTransform();
};
} // namespace

TEST(EaseTests, CurvesAtHalfway)
{
    struct Case
    {
        Ease ease;
        float half;
    };
    // The halfway values follow from the formulas: OutQuad gives 1 - 0.5² = 0.75, OutCubic 1 -
    // 0.5³ = 0.875 and InSine 1 - cos(45°) = 0.2929. OutBack overshoots its target, which is why
    // it is above 1 here.
    const Case cases[] = {{Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},
                          {Ease::InOutQuad, 0.5f}, {Ease::OutCubic, 0.875f}, {Ease::InOutSine, 0.5f},
                          {Ease::OutBack, 1.0877f}, {Ease::InSine, 0.2929f}};
    for (const Case& c : cases)
    {
        // The ease's number is added to the message, as the loop would otherwise not show which
        // curve failed.
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-3f) << static_cast<int>(c.ease);
        EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, 1e-6f) << static_cast<int>(c.ease);
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(c.ease);
    }
}

TEST_F(TweenTest, MoveUsesDefaultOutQuadAndCompletesOnce)
{
    int completed = 0;
    Tween tween = Tweens::MoveLocal(transform, {10, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    // Halfway in time, OutQuad has covered three quarters of the way: 0.75 × 10 = 7.5. A linear
    // default would give 5.
    driver.Frames(5);
    EXPECT_NEAR(transform.LocalPosition().x, 7.5f, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    driver.Frames(5);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    // Further frames after the end show that completion is not reported again.
    driver.Frames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, WorldMoveFollowsParentSpace)
{
    GameObject& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetLocalPosition({100, 0, 0});
    transform.SetParent(&parent.GetTransform(), false);
    // The target is given in world space. With the parent at x = 100, a world x of 110 has to end
    // as a local x of 10.
    Tweens::Move(transform, {110, 20, 0}, 0.5f).SetEase(Ease::Linear);
    driver.Frames(5);
    EXPECT_NEAR(transform.Position().x, 110.0f, 1e-4f);
    EXPECT_NEAR(transform.LocalPosition().x, 10.0f, 1e-4f);
    EXPECT_NEAR(transform.LocalPosition().y, 20.0f, 1e-4f);
}

TEST_F(TweenTest, DelayTimeScalesAndUnscaledUpdate)
{
    float scaled = 0, unscaled = 0, fast = 0;
    Tweens::Value(0, 1, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear).SetDelay(0.2f);
    Tweens::Value(0, 1, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetDelay(0.2f).SetUpdate(true);
    Tweens::Value(0, 1, 1.0f, [&](float v) { fast = v; }).SetEase(Ease::Linear).SetTimeScale(2.0f);
    // Set before the first frame, so the two scaled tweens gain no time at all in the seven frames
    // that follow, not even on the delay.
    driver.App().GetTime().SetTimeScale(0.0f);
    driver.Frames(7);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(fast, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f); // 0.7 s, of which 0.2 s delay
    driver.App().GetTime().SetTimeScale(1.0f);
    // 0.4 s of scaled time: less the delay of 0.2 s this leaves 0.2 for the first tween, while the
    // one at double speed reaches 0.4 × 2 = 0.8.
    driver.Frames(4);
    EXPECT_NEAR(scaled, 0.2f, 1e-4f);
    EXPECT_NEAR(fast, 0.8f, 1e-4f);
}

TEST_F(TweenTest, RotationsRelativeAndShortWay)
{
    // The duration is no multiple of the 0.1 s step, so the tween ends partway through the second
    // frame and must still land exactly on its end. The angle reads back between 0 and 360, so -90
    // shows as 270.
    Tween turn = Tweens::RotateZBy(transform, -90.0f, 0.125f);
    driver.Frames(2);
    EXPECT_FALSE(turn.IsActive());
    EXPECT_FLOAT_EQ(transform.LocalEulerZ(), 270.0f);

    // Start values are read when a tween first advances, after the tweens started before it.
    Tweens::RotateZBy(transform, -90.0f, 0.4f).SetEase(Ease::Linear);
    driver.Frame();
    Tweens::RotateZBy(transform, -90.0f, 0.4f).SetEase(Ease::Linear);
    // The first tween went from 270 to 247.5 in the frame before. In the next one it writes 225,
    // and the second tween takes that as its start, so it ends at 225 - 90 = 135. The second also
    // writes later in a frame, so its value is the one that stays.
    driver.Frames(6);
    EXPECT_NEAR(transform.LocalEulerZ(), 135.0f, 1e-3f); // the second read 225 and the first ended first

    transform.SetLocalEulerZ(10.0f);
    // From 10 to 350 the short way is 20 degrees backwards, so half the time gives 0; the long way
    // would give 180.
    Tweens::RotateZ(transform, 350.0f, 0.2f).SetEase(Ease::Linear);
    driver.Frame();
    EXPECT_NEAR(transform.LocalEulerZ(), 0.0f, 1e-3f); // through 0, not through 180
    driver.Frame();
    EXPECT_NEAR(transform.LocalEulerZ(), 350.0f, 1e-3f);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion)
{
    int completed = 0;
    Tween stopped = Tweens::MoveLocal(transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // Three of ten linear steps give x = 3, and a plain kill leaves the target there without
    // reporting completion.
    driver.Frames(3);
    stopped.Kill();
    driver.Frames(3);
    EXPECT_NEAR(transform.LocalPosition().x, 3.0f, 1e-4f);
    EXPECT_EQ(completed, 0);

    Tween finished = Tweens::Scale(transform, 2.0f, 1.0f).OnComplete([&] { ++completed; });
    // No frame has run for this tween: the end value and the completion callback both come from
    // the call itself.
    finished.Kill(true);
    EXPECT_FLOAT_EQ(transform.LocalScale().y, 2.0f);
    EXPECT_EQ(completed, 1);

    // An old handle stays inert once its pooled tween serves another.
    driver.Frame();
    float value = 0;
    Tween fresh = Tweens::Value(0, 1, 1.0f, [&](float v) { value = v; });
    // These calls go through handles whose tweens have ended. If one reached the new tween, the
    // kill would push the value to 1 or the pause would stop it from playing.
    stopped.Kill(true);
    finished.SetDelay(5.0f).Pause();
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, OnCompleteHasOneSlot)
{
    std::vector<int> calls;
    Tween tween = Tweens::Scale(transform, 2.0f, 0.1f);
    tween.OnComplete([&] { calls.push_back(1); });
    // Replaces the callback set above instead of adding to it.
    tween.OnComplete([&] { calls.push_back(2); });
    driver.Frames(2);
    EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(TweenTest, LoopsRestartAndYoyo)
{
    float restart = -1, yoyo = -1;
    int completions = 0;
    Tweens::Value(0, 1, 1.0f, [&](float v) { restart = v; }).SetEase(Ease::Linear).SetLoops(2);
    Tweens::Value(0, 1, 1.0f, [&](float v) { yoyo = v; })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    // At 1.5 s both tweens are halfway through their second pass and cannot be told apart. At 1.7
    // s the yoyo one is at 1 - 0.7 = 0.3, which shows its direction.
    driver.Frames(15);
    EXPECT_NEAR(restart, 0.5f, 1e-4f);
    EXPECT_NEAR(yoyo, 0.5f, 1e-4f);
    driver.Frames(2);
    EXPECT_NEAR(yoyo, 0.3f, 1e-4f); // on its way back
    // 2.1 s is past both passes. Restart ends on the end value, while two yoyo passes finish back
    // at the start value.
    driver.Frames(4);
    EXPECT_FLOAT_EQ(restart, 1.0f);
    EXPECT_FLOAT_EQ(yoyo, 0.0f);
    EXPECT_EQ(completions, 1);

    // A loop count of -1 has no end: ten seconds are ten full turns and the tween still plays.
    Tween forever = Tweens::RotateZBy(transform, 360.0f, 1.0f).SetLoops(-1);
    driver.RunFor(10.0);
    EXPECT_TRUE(forever.IsPlaying());
}

TEST_F(TweenTest, ColourAndAlphaOnAColourTarget)
{
    Tinted& tinted = object.AddComponent<Tinted>();
    tinted.m_color = Color(1, 0, 0, 1);
    Tweens::ColorTo(tinted, Color(0, 0, 1, 1), 1.0f).SetEase(Ease::Linear);
    // The delay makes the fade begin just as the colour tween ends, so the colour it finds is the
    // finished blue.
    Tweens::Fade(tinted, 0.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f);
    driver.Frames(5);
    EXPECT_NEAR(tinted.m_color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(tinted.m_color.b, 0.5f, 1e-4f);
    driver.Frames(10);
    EXPECT_NEAR(tinted.m_color.b, 1.0f, 1e-4f); // the fade keeps the colour it found
    EXPECT_NEAR(tinted.m_color.a, 0.5f, 1e-4f);
}

TEST_F(TweenTest, PunchScaleSwingsAndSettles)
{
    transform.SetLocalScale({2, 2, 2});
    Tweens::PunchScale(transform, {1, 1, 0}, 1.0f, 2).SetEase(Ease::Linear);
    // The signs are checked at 0.2 s and 0.7 s, on either side of the resting scale, and not exact
    // values. The z part of the punch is 0, so that axis must stay at 2 throughout.
    driver.Frames(2);
    EXPECT_GT(transform.LocalScale().x, 2.0f);
    driver.Frames(5);
    EXPECT_LT(transform.LocalScale().x, 2.0f); // the backward swing
    EXPECT_FLOAT_EQ(transform.LocalScale().z, 2.0f);
    // 1.1 s is past the end, where the scale has to equal the original exactly, with no remainder
    // from the swing.
    driver.Frames(4);
    EXPECT_EQ(transform.LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenAndKillByTarget)
{
    GameObject& doomed = scene.CreateObject("Doomed");
    Tinted& tinted = doomed.AddComponent<Tinted>();
    int completed = 0;
    Tween move = Tweens::MoveLocal(doomed.GetTransform(), {5, 5, 0}, 1.0f).OnComplete([&] { ++completed; });
    Tween fade = Tweens::Fade(tinted, 0.0f, 1.0f).OnComplete([&] { ++completed; });
    driver.Frame();
    GameObject::Destroy(&doomed);
    // Two seconds would be enough for both tweens to complete, so a count of zero means that they
    // were stopped and not merely late.
    driver.Frames(20); // the object is gone after the first of these
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(completed, 0);

    Tweens::Scale(transform, 3.0f, 1.0f);
    Tweens::MoveLocal(transform, {1, 0, 0}, 1.0f);
    Tween other = Tweens::Value(0, 1, 1.0f, [](float) {});
    // Returns how many tweens it ended. The value tween has no target and therefore survives,
    // leaving one active.
    EXPECT_EQ(Tweens::Kill(&transform), 2);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 1u);
}

TEST_F(TweenTest, DelayedCallHonoursTheTimeScaleUnlessToldNot)
{
    std::vector<std::string> calls;
    Tweens::DelayedCall(0.3f, [&] { calls.push_back("scaled"); });
    Tweens::DelayedCall(0.3f, [&] { calls.push_back("real"); }, true);
    driver.App().GetTime().SetTimeScale(0.5f);
    // Four frames are 0.4 s of real time but only 0.2 s at half speed, so just the unscaled call
    // is due. Six frames bring the scaled one to 0.3 s.
    driver.Frames(4);
    EXPECT_EQ(calls, std::vector<std::string>{"real"});
    driver.Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(TweenTest, TaskWaitsForATweenToEnd)
{
    std::vector<std::string> log;
    Tween tween = Tweens::Scale(transform, 2.0f, 0.3f);
    auto run = [&]() -> Task<> {
        co_await WaitFor(tween);
        log.push_back("ended");
        Tween killed = Tweens::Scale(transform, 1.0f, 5.0f);
        // The lambda owns a copy of the handle, which refers to the same tween, and is mutable
        // because Kill is called on that copy. The wait has to end on a kill as well, long before
        // the 5 s are over.
        Tweens::DelayedCall(0.2f, [killed]() mutable { killed.Kill(); });
        co_await WaitFor(killed);
        log.push_back("killed");
    };
    run();
    driver.Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"ended"});
    driver.Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"ended", "killed"}));
}

TEST_F(TweenTest, NoAllocationOnceWarm)
{
    auto& manager = TweenManager::Current();
    // Reserves more than the 1000 tweens started here, leaving room for the sequence and the
    // rotation that are started later, inside a counted scope.
    manager.Reserve(1100);
    std::vector<GameObject*> targets;
    for (int i = 0; i < 1000; ++i)
        targets.push_back(&scene.CreateObject("T"));
    for (int i = 0; i < 1000; ++i)
    {
        Transform& t = targets[static_cast<std::size_t>(i)]->GetTransform();
        Tweens::MoveLocal(t, {1, 2, 0}, 100.0f).SetLoops(-1, LoopType::Yoyo).OnUpdate([&t] { (void)t; });
    }
    // One uncounted frame lets first-time work happen before the measurement starts.
    driver.Frame();
    {
        TestSupport::AllocationScope scope;
        driver.Frames(3);
        EXPECT_EQ(scope.Count(), 0u);
    }
    {
        // This time creating the tweens is measured too, and not only advancing them.
        TestSupport::AllocationScope scope;
        float sink = 0;
        Sequence sequence = Tweens::CreateSequence();
        sequence.Append(Tweens::Value(0, 1, 0.2f, [&sink](float v) { sink = v; }))
            .AppendInterval(0.1f)
            .AppendCallback([&sink] { sink = 2; });
        // Adds 1 at 0.1 s, while the value tween is still writing to sink. The sequence's callback
        // at 0.3 s is the last to write, so the final value is 2 whatever happened before.
        Tweens::RotateZBy(transform, 90.0f, 0.1f).OnComplete([&sink] { sink += 1; });
        driver.Frames(5);
        EXPECT_EQ(scope.Count(), 0u);
        EXPECT_FLOAT_EQ(sink, 2.0f);
    }
}

TEST_F(TweenTest, AThrowingCompletionIsLoggedOnceAndTheTweenEnds)
{
    LogCapture capture;
    Tween tween = Tweens::Scale(transform, 2.0f, 0.1f).OnComplete([] { throw std::runtime_error("bad callback"); });
    // The tween ends in the first frame. The four after it would log the exception again if a
    // failed completion were retried.
    driver.Frames(5);
    EXPECT_EQ(capture.Count(LogType::Exception), 1u);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 2.0f);
}

TEST_F(TweenTest, StartAndKillCallbacksInOrder)
{
    std::vector<std::string> log;
    // Takes the handle by value: a copy sets the callbacks on the same tween, so early can still
    // kill the one tracked as b.
    auto track = [&log](Tween tween, const char* name) {
        std::string label(name);
        tween.OnStart([&log, label] { log.push_back(label + " start"); })
            .OnComplete([&log, label] { log.push_back(label + " complete"); })
            .OnKill([&log, label] { log.push_back(label + " kill"); });
    };
    track(Tweens::Scale(transform, 2.0f, 0.1f).SetDelay(0.15f), "a");
    Tween early = Tweens::MoveLocal(transform, {1, 0, 0}, 1.0f);
    track(early, "b");
    GameObject& doomed = scene.CreateObject("Doomed");
    track(Tweens::Scale(doomed.GetTransform(), 2.0f, 1.0f), "c");
    // At 0.1 s the delay of 0.15 s has not passed. The tween a then runs until 0.25 s and so
    // completes within the three later frames.
    driver.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"b start", "c start"})); // a waits for its delay
    early.Kill();
    GameObject::Destroy(&doomed);
    driver.Frames(3);
    // A kill by hand logs no completion, a normal end logs completion and then kill, and the tween
    // of the destroyed object logs neither.
    EXPECT_EQ(log, (std::vector<std::string>{"b start", "c start", "b kill", "a start", "a complete", "a kill"}));
}

// A tween started before the Tweens stage shows its value in that very frame: one started in an
// Update at its start value, one started by an input at the input's own moment as far on as the
// time since then.
TEST(Tween, ShowsItsFirstValueInTheFrameThatStartedIt)
{
    TestSupport::FrameDriver fine(1.0 / 30);
    Scene& here = fine.App().GetSceneManager().CreateScene("Tweens");
    Transform& moved = here.CreateObject("Moved").GetTransform();
    Transform& tapped = here.CreateObject("Tapped").GetTransform();
    struct Starter : IFrameListener
    {
        Transform& target;
        explicit Starter(Transform& t) : target(t) {}
        void OnFrameStage(FrameStage) override
        {
            Tweens::Move(target, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
            // Unregisters itself from within its own callback, so the tween is started in the
            // first frame only and not begun anew in the second.
            Application::Current().RemoveListener(FrameStage::Update, *this);
        }
    } starter(moved);
    fine.App().AddListener(FrameStage::Update, starter);
    struct OnPress
    {
        Transform& target;
        void operator()(const PointerEventData&) const { Tweens::Move(target, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear); }
    };
    const EventToken token = fine.App().GetInput().PointerPressed.Add(OnPress{tapped});
    // The press is dated 0.01 s into a frame of 1/30 s, so its tween is already about 0.0233 s old
    // when that frame is shown, which puts x at about 0.233.
    const double tapAt = fine.Clock().Now() + 0.01;
    fine.App().GetInput().QueuePointerDown({}, 0, tapAt);
    fine.Frame();
    fine.App().GetInput().PointerPressed.Remove(token);
    EXPECT_FLOAT_EQ(moved.Position().x, 0.0f);
    EXPECT_NEAR(tapped.Position().x, 10.0f * (1.0 / 30 - 0.01), 1e-4);
    fine.Frame();
    EXPECT_NEAR(moved.Position().x, 10.0f / 30, 1e-4); // and on from there, as before
    EXPECT_NEAR(tapped.Position().x, 10.0f * (2.0 / 30 - 0.01), 1e-4);
}
