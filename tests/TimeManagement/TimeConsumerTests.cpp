/*
 * Checks how components that live on a chosen clock, rather than on the engine's own time, follow
 * that clock when it slows, stops or changes rate. A menu clock runs as a child of the game clock,
 * which is itself built on the real clock, and the components under test are pointed at it by
 * index. A frame driver then advances the engine in steps of 0.1 s, so the expected values come
 * from simple products such as frames × 0.1 × 0.5. Clock changes reach the components in two ways:
 * by an announcement while they are active, or by being read when they are enabled again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Tweening/Tweens.h"
#include "Support/FrameDriver.h"
#include "TimeManagement/AnimatorController.h"
#include "TimeManagement/GameTime.h"
#include "TimeManagement/ParticleSystemController.h"
#include "TimeManagement/RealTime.h"
#include "TimeManagement/SlaveTime.h"
#include "TimeManagement/TimeDependentTween.h"
#include "TimeManagement/TimeNames.h"
#include "TimeManagement/Times.h"

using namespace Moltrask::TimeManagement;

namespace
{
class MenuTime final : public SlaveTime
{
public:
    static constexpr std::string_view kFullName = "Tests.MenuTime";
    using SlaveTime::SlaveTime;
    std::string_view FullName() const override { return kFullName; }
};

class FloatTween final : public TimeDependentTween<Engine::Tween>
{
public:
    void Play(float duration)
    {
        // Linear easing makes value equal to elapsed time over duration, so a test can work out
        // the expected number by hand. The setter captures this, so the tween writes straight into
        // the component.
        SetTween(Engine::Tweens::Value(0.0f, 1.0f, duration, [this](float v) { value = v; }).SetEase(Engine::Ease::Linear));
        SetupTween();
    }
    void Stop() { KillTween(); }
    float value = 0.0f;
};

// A scene with a menu clock (index 1) running at half the game clock's rate.
class TimeConsumers : public ::testing::Test
{
protected:
    TimeConsumers() { names.Add<MenuTime>(); }

    template <class T>
    T& OnMenuClock(const char* name)
    {
        Engine::GameObject& object = scene.CreateObject(name);
        // The object is inactive while the component is added, so the clock is set before the
        // component wakes. On an active object it would wake inside AddComponent with no clock and
        // log the null TargetTime warning.
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        // The index is not the position in the list given to Times, where the menu clock stands at
        // 2.
        component.SetTargetTime(1);
        return component;
    }

    RealTime real;
    GameTime game{real};
    MenuTime menu{0.5f, &game};
    Times times{{&real, &game, &menu}};
    TimeNames names;
    // Made after the clocks and so torn down before them, as scenes go before the game's clocks.
    TestSupport::FrameDriver driver{0.1};
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Menu");
};
} // namespace

TEST_F(TimeConsumers, ANullClockWarnsOnceWhenAwakeAndErrsOnEveryUse)
{
    // Must exist before AddComponent, because the object is active and the warning is logged
    // during that call.
    Engine::LogCapture log;
    Engine::GameObject& object = scene.CreateObject("Decoration");
    auto& controller = object.AddComponent<ParticleSystemController>();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Decoration got a null TargetTime"));
    // A null clock still gives a usable object that reads as zero. The two reads, here and on the
    // next line, make the two errors counted below.
    EXPECT_EQ(controller.TargetTime().DeltaTime(), 0.0f);
    EXPECT_EQ(controller.TargetTime().AbsoluteTimeScale(), 0.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

TEST_F(TimeConsumers, ParticlesOnAStoppedClockHoldStillAndGoOnWhenItRuns)
{
    auto& controller = OnMenuClock<ParticleSystemController>("Sparkles");
    auto& particles = controller.GetGameObject().AddComponent<Engine::ParticleSystem>(16);
    // With a lifetime of 100 s no particle dies during the test, so a changed count could come
    // only from new emission.
    particles.Settings().startLifetime = Engine::FloatRange(100.0f);
    particles.Settings().startSpeed = Engine::FloatRange(0.0f);
    controller.SetParticles(particles);
    controller.GetGameObject().SetActive(true);
    driver.Frames(4);
    const float advanced = particles.Time();
    EXPECT_NEAR(advanced, 4 * 0.1f * 0.5f, 1e-4f); // the menu clock's frame time, not the engine's
    const int count = particles.ParticleCount();
    EXPECT_GT(count, 0);

    // The game clock keeps running and only the child clock stops, so five engine frames must add
    // neither time nor particles.
    menu.SetTimeScale(0.0f);
    driver.Frames(5);
    EXPECT_FLOAT_EQ(particles.Time(), advanced);
    EXPECT_EQ(particles.ParticleCount(), count);

    menu.SetTimeScale(1.0f);
    driver.Frame();
    // At scale 1 a single 0.1 s frame adds the full 0.1 s. Nothing is caught up from the stopped
    // frames.
    EXPECT_NEAR(particles.Time(), advanced + 0.1f, 1e-4f);
}

TEST_F(TimeConsumers, TweenReportsCompletionOrCancellationThenItsEnd)
{
    struct Case
    {
        bool killEarly;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{false, {"start", "complete", "killed"}}, Case{true, {"start", "canceled", "killed"}}})
    {
        auto& tween = OnMenuClock<FloatTween>("Pulse");
        tween.GetGameObject().SetActive(true);
        std::vector<std::string> journal;
        tween.TweenStart.AddListener([&] { journal.push_back("start"); });
        tween.TweenComplete.AddListener([&] { journal.push_back("complete"); });
        tween.TweenCanceled.AddListener([&] { journal.push_back("canceled"); });
        tween.TweenKilled.AddListener([&] { journal.push_back("killed"); });
        tween.Play(1.0f);
        driver.Frames(2);
        // Two frames are 0.1 s of menu time, well inside the 1 s tween, so this kill comes before
        // completion.
        if (c.killEarly)
            tween.Stop();
        driver.Frames(25); // 2.5 s of engine time: 1.25 s of menu time
        EXPECT_EQ(journal, c.expected) << (c.killEarly ? "killed early" : "completed");
        // Either ending must leave the component without a tween.
        EXPECT_FALSE(tween.HasStarted());
        EXPECT_FALSE(tween.Tween().has_value());
    }
}

TEST_F(TimeConsumers, TweenFollowsTheClockAndNotTheGlobalScale)
{
    auto& tween = OnMenuClock<FloatTween>("Fade");
    tween.GetGameObject().SetActive(true);
    tween.Play(10.0f);
    Engine::Time::SetTimeScale(4.0f); // not announced: GameTime reads it but raises nothing
    driver.Frames(10);
    const float atHalfRate = tween.value;
    // Ten frames are 1 s, or 0.5 s at half rate, which is 0.05 of the 10 s tween. Had the
    // unannounced scale of 4 been taken up, the value would be near 0.2.
    EXPECT_NEAR(atHalfRate, 0.05f, 0.011f);
    menu.SetTimeScale(1.0f); // announced: the tween takes the new absolute rate
    driver.Frames(10);
    EXPECT_NEAR(tween.value - atHalfRate, 0.4f, 0.011f); // 4 × 1 × 1 s of 10 s
}

TEST_F(TimeConsumers, AnAnimatorTakesTheClockRateWhenItIsEnabledAgain)
{
    Engine::GameObject& object = scene.CreateObject("Planet");
    object.SetActive(false);
    auto& animator = object.AddComponent<Engine::Animator>();
    object.AddComponent<AnimatorController>().SetTargetTime(1);
    object.SetActive(true);
    EXPECT_EQ(animator.GetUpdateMode(), Engine::Animator::UpdateMode::Unscaled);
    EXPECT_FLOAT_EQ(animator.Speed(), 0.5f);
    EXPECT_TRUE(animator.Enabled());

    // The new rate does not reach the animator while the object is inactive, so the speed stays at
    // 0.5 until activation reads the clock again.
    object.SetActive(false);
    menu.SetTimeScale(6.0f);
    EXPECT_FLOAT_EQ(animator.Speed(), 0.5f);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(animator.Speed(), 6.0f);
}
