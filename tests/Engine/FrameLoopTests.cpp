/*
 * Runs the engine frame by frame on a clock the test controls and checks what a frame promises:
 * the order of component callbacks and stage listeners, the number of fixed steps, the moment an
 * input takes effect, and that a settled frame allocates nothing. A test builds a scene, adds
 * components that record what happens to them, advances some frames and compares the record.
 * Lifecycle records go to one shared trace that has to be cleared before it is read, while pointer
 * presses are kept in the component that saw them. Scene loading, events and transform arithmetic
 * are checked here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
// Shared by both recorders, so that callbacks and stages fall into one sequence. It outlives a
// test, and Recorder fills it even in tests that look at step counts alone, so a test that reads
// it clears it first.
std::vector<std::string> s_trace;

// Traces its callbacks under the given name, as in "a.Awake". FixedUpdate is counted and not
// traced, so a frame leaves the same entries however many fixed steps it ran.
class Recorder : public Component
{
public:
    explicit Recorder(std::string name) : m_name(std::move(name)) {}
    int fixedSteps = 0;

protected:
    void Awake() override { s_trace.push_back(m_name + ".Awake"); }
    void OnEnable() override { s_trace.push_back(m_name + ".OnEnable"); }
    void Start() override { s_trace.push_back(m_name + ".Start"); }
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { s_trace.push_back(m_name + ".Update"); }
    void LateUpdate() override { s_trace.push_back(m_name + ".LateUpdate"); }
    void OnDisable() override { s_trace.push_back(m_name + ".OnDisable"); }
    void OnDestroy() override { s_trace.push_back(m_name + ".OnDestroy"); }

private:
    std::string m_name;
};

// Traces a stage by its enum value, so renumbering FrameStage changes the strings expected below:
// Update is 3, Tick 4, Tweens 5, LateUpdate 7 and Draw 8.
class StageRecorder : public IFrameListener
{
public:
    void OnFrameStage(FrameStage stage) override { s_trace.push_back("stage" + std::to_string(static_cast<int>(stage))); }
};
} // namespace

TEST(FrameLoop, LifecycleAndStageOrder)
{
    s_trace.clear();
    TestSupport::FrameDriver driver;
    StageRecorder stages;
    for (FrameStage stage : {FrameStage::Update, FrameStage::Tick, FrameStage::Tweens, FrameStage::LateUpdate, FrameStage::Draw})
        driver.App().AddListener(stage, stages);
    Scene& scene = driver.App().GetSceneManager().CreateScene("Test");
    GameObject& object = scene.CreateObject("A");
    object.AddComponent<Recorder>("a");
    driver.Frame();
    // The component's own Update and LateUpdate come before the listeners of the stage with the
    // same name, and the Tick and Tweens listeners run between the two.
    const std::vector<std::string> expected{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "stage3", "stage4",
                                            "stage5", "a.LateUpdate", "stage7", "stage8"};
    EXPECT_EQ(s_trace, expected);

    s_trace.clear();
    GameObject::Destroy(&object);
    EXPECT_TRUE(s_trace.empty()); // destruction waits for the end of the frame
    driver.Frame();
    // The stage listeners are still registered and trace this frame too, so OnDestroy as the last
    // entry places the destruction after the Draw listeners.
    EXPECT_EQ(s_trace.back(), "a.OnDestroy");
    EXPECT_EQ(scene.Find("A"), nullptr);
}

TEST(FrameLoop, ActivationCascadesToChildren)
{
    s_trace.clear();
    TestSupport::FrameDriver driver;
    Scene& scene = driver.App().GetSceneManager().CreateScene("Test");
    GameObject& parent = scene.CreateObject("P");
    GameObject& child = scene.CreateObject("C", &parent.GetTransform());
    parent.SetActive(false);
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(s_trace.empty()); // not awake under an inactive parent
    parent.SetActive(true);
    // Activation wakes the component inside the SetActive call, with no frame run. Start is absent
    // because it belongs to a frame, and this test runs none.
    EXPECT_EQ(s_trace, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(s_trace.back(), "c.OnDisable");
    // The child's own flag is untouched by its parent; what the parent changes is the combined
    // state, which needs the whole chain to be active.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

// One run of the fixed-step test: the scale on game time, the number of 20 ms frames, and the
// total of fixed steps they must produce.
struct FixedCase
{
    double timeScale;
    int frames;
    int expectedSteps;
};

class FixedSteps : public testing::TestWithParam<FixedCase>
{
};

TEST_P(FixedSteps, FollowTheScaledClock)
{
    const FixedCase c = GetParam();
    TestSupport::FrameDriver driver(0.02); // 4 fixed steps of 5 ms per frame at scale 1
    Scene& scene = driver.App().GetSceneManager().CreateScene("Test");
    Recorder& recorder = scene.CreateObject("A").AddComponent<Recorder>("a");
    driver.App().GetTime().SetTimeScale(c.timeScale);
    driver.Frames(c.frames);
    EXPECT_EQ(recorder.fixedSteps, c.expectedSteps);
    EXPECT_NEAR(driver.App().GetTime().Time(), 0.02 * c.frames * c.timeScale, 1e-9);
}

// A frame adds 20 ms times the scale, in steps of 5 ms: at 0.5 that is 10 ms or 2 steps, so 20
// over ten frames; at 2.0 it is 40 ms or 8 steps, so 80. Scale 0 stops fixed steps altogether.
INSTANTIATE_TEST_SUITE_P(Scales, FixedSteps,
                         testing::Values(FixedCase{0.0, 10, 0}, FixedCase{0.5, 10, 20}, FixedCase{1.0, 10, 40},
                                         FixedCase{2.0, 10, 80}));

TEST(FrameLoop, LongFrameCatchUpIsCapped)
{
    TestSupport::FrameDriver driver;
    Scene& scene = driver.App().GetSceneManager().CreateScene("Test");
    Recorder& recorder = scene.CreateObject("A").AddComponent<Recorder>("a");
    // One frame of 5 s stands for a long stall. Scaled time advances by the maximum delta alone,
    // while unscaled time takes the full 5 s.
    driver.Frame(5.0);
    EXPECT_NEAR(driver.App().GetTime().Time(), TimeState::kDefaultMaximumDeltaTime, 1e-9);
    // 66 steps of 5 ms make 0.33 s; what is left of the capped delta is too short for a 67th.
    EXPECT_EQ(recorder.fixedSteps, 66);
    EXPECT_NEAR(driver.App().GetTime().UnscaledTime(), 5.0, 1e-9);
}

TEST(FrameLoop, ExceptionInUpdateIsLoggedAndLoopGoesOn)
{
    struct Thrower : Component
    {
        int updates = 0;
        void Update() override
        {
            // Counted before the throw, so the count shows that Update was entered again in the
            // second frame: a component that throws is not switched off.
            ++updates;
            throw std::runtime_error("boom");
        }
    };
    TestSupport::FrameDriver driver;
    LogCapture log;
    Thrower& thrower = driver.App().GetSceneManager().CreateScene("T").CreateObject("X").AddComponent<Thrower>();
    driver.Frames(2);
    EXPECT_EQ(thrower.updates, 2);
    EXPECT_EQ(log.Count(LogType::Exception), 2u);
}

TEST(SceneManager, LoadAndUnloadCompleteOnTheNextFrame)
{
    TestSupport::FrameDriver driver;
    SceneManager& scenes = driver.App().GetSceneManager();
    int built = 0;
    // The builder runs when the load is carried out, not when it is registered or requested, which
    // is why built is still 0 until the frame has run.
    scenes.Register("Level", [&](Scene& scene) {
        ++built;
        scene.CreateObject("Root");
    });
    std::vector<std::string> loaded;
    scenes.SceneLoaded.Add([&](Scene& scene) { loaded.push_back(scene.Name()); });
    auto load = scenes.LoadSceneAsync("Level");
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(built, 0);
    driver.Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(loaded, std::vector<std::string>{"Level"});
    ASSERT_NE(scenes.GetScene("Level"), nullptr);
    auto unload = scenes.UnloadSceneAsync("Level");
    // An unload is deferred like a load: the scene stays available for the rest of the frame that
    // asked for it to go.
    EXPECT_TRUE(scenes.IsLoaded("Level"));
    driver.Frame();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(scenes.IsLoaded("Level"));

    LogCapture log;
    // A name that was not registered still completes its operation, so code waiting on it does not
    // hang; the failure shows in the log.
    auto missing = scenes.LoadSceneAsync("Nowhere");
    driver.Frame();
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(log.Contains(LogType::Error, "Nowhere"));
}

TEST(Event, RaiseWorksOnASnapshot)
{
    Engine::Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference, and filled in when the
    // second handler is added. It has to hold that token before Raise, when the first handler uses
    // it.
    EventToken second;
    event.Add([&](int v) {
        calls.push_back("first" + std::to_string(v));
        event.Remove(second);                                        // still called in this raise
        event.Add([&](int w) { calls.push_back("late" + std::to_string(w)); }); // not called in this raise
    });
    second = event.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1"}));
    calls.clear();
    // After the first raise the event holds "first" and "late". Clear has to drop both, or the
    // next raise would add entries again.
    event.Clear();
    event.Raise(2);
    EXPECT_TRUE(calls.empty());
}

// A handler is identified by object and method together. Removing OnHit of a leaves its OnOther,
// worth 100, and the OnHit of b, worth 1; had the removal missed, a would end at 101. The second
// removal finds nothing and returns false.
TEST(Event, MemberHandlersAreRemovedByIdentity)
{
    struct Listener
    {
        int hits = 0;
        void OnHit(int) { ++hits; }
        void OnOther(int) { hits += 100; }
    } a, b;
    Engine::Event<int> event;
    event.Add(&a, &Listener::OnHit);
    event.Add(&a, &Listener::OnOther);
    event.Add(&b, &Listener::OnHit);
    EXPECT_TRUE(event.Remove(&a, &Listener::OnHit));
    EXPECT_FALSE(event.Remove(&a, &Listener::OnHit));
    event.Raise(0);
    EXPECT_EQ(a.hits, 100);
    EXPECT_EQ(b.hits, 1);
}

TEST(Transform, WorldSpaceAndRotationRange)
{
    TestSupport::FrameDriver driver;
    Scene& scene = driver.App().GetSceneManager().CreateScene("T");
    GameObject& parent = scene.CreateObject("P");
    GameObject& child = scene.CreateObject("C", &parent.GetTransform());
    parent.GetTransform().SetLocalPosition({1, 2, 0});
    parent.GetTransform().SetLocalEulerZ(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2), and moves by (1, 2) to (1, 4).
    const Vector3 world = child.GetTransform().Position();
    EXPECT_NEAR(world.x, 1.0f, 1e-5f);
    EXPECT_NEAR(world.y, 4.0f, 1e-5f);
    // Angles are read back in the range from 0 up to 360: -450 plus two turns is 270. With the
    // parent's 90 the world angle is 360, which reads as 0.
    child.GetTransform().SetLocalEulerZ(-450);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalEulerZ(), 270.0f);
    EXPECT_FLOAT_EQ(child.GetTransform().EulerZ(), 0.0f);
    // Setting a world position has to undo the parent's transform: (5, 5) less (1, 2) is (4, 3),
    // turned back by 90 degrees (3, -4), halved (1.5, -2) as the local position.
    child.GetTransform().SetPosition({5, 5, 0});
    EXPECT_NEAR(child.GetTransform().Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(child.GetTransform().Position().y, 5.0f, 1e-5f);
}

TEST(FrameLoop, SteadyFrameAllocatesNothing)
{
    struct Spinner : Component
    {
        void Update() override { GetTransform().RotateZ(90.0f * 0.016f); }
    };
    TestSupport::FrameDriver driver;
    Scene& scene = driver.App().GetSceneManager().CreateScene("T");
    for (int i = 0; i < 50; ++i)
        scene.CreateObject("S").AddComponent<Spinner>();
    // The first frames may allocate while objects start and buffers grow, so they run before the
    // scope begins to count.
    driver.Frames(3);
    TestSupport::AllocationScope scope;
    driver.Frames(10);
    EXPECT_EQ(scope.Count(), 0u);
}

namespace
{
// Notes, for every pointer press, the time the frame loop answered and the steps run before it.
class PressRecorder : public Component
{
public:
    // The scaled time read inside the handler, and the number of fixed steps that had run by then.
    struct Press
    {
        double time;
        int stepsBefore;
    };
    std::vector<Press> presses;
    int steps = 0;

protected:
    void Awake() override
    {
        Application::Current().GetInput().PointerPressed.Add(this, &PressRecorder::OnPressed);
    }
    // The event was given this object's pointer, so the handler has to go before the object does,
    // or a later press would call into a destroyed component.
    void OnDestroy() override { Application::Current().GetInput().PointerPressed.RemoveAll(this); }
    void FixedUpdate() override { ++steps; }

private:
    void OnPressed(const PointerEventData&) { presses.push_back({Application::Current().GetTime().Time(), steps}); }
};
} // namespace

// An input is applied at its own time, before the first fixed step that ends after it, in order,
// whatever the frame that reads it; one without a time is applied when its frame reads it.
TEST(FrameLoop, InputsApplyAtTheirOwnMomentInTheirFixedStep)
{
    const struct
    {
        double frame;
        double timeScale;
    } cases[] = {{1.0 / 30, 1.0}, {1.0 / 60, 1.0}, {1.0 / 144, 1.0}, {1.0 / 30, 2.0}, {1.0 / 60, 0.5}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " s, scale " << c.timeScale);
        TestSupport::FrameDriver driver(c.frame);
        Scene& scene = driver.App().GetSceneManager().CreateScene("Test");
        PressRecorder& recorder = scene.CreateObject("A").AddComponent<PressRecorder>();
        driver.App().GetTime().SetTimeScale(c.timeScale);
        const double start = driver.App().GetTime().Time();
        // The first two taps fall in the same fixed step, which checks that their order is kept.
        // At scale 1 the taps have 2, 2, 6 and 10 finished steps before them; at scale 2 the first
        // lies at 0.0246 s and has 4.
        const double taps[] = {0.0123, 0.0124, 0.0301, 0.0502};
        std::size_t next = 0;
        while (next < std::size(taps))
        {
            // The clock time the coming frame will reach. Taps up to it are queued beforehand, as
            // a window would deliver them: a 1/30 s frame takes the first three at once and leaves
            // 0.0502 for the next.
            const double now = driver.Clock().Now() + c.frame;
            for (; next < std::size(taps) && taps[next] <= now; ++next)
                driver.App().GetInput().QueuePointerDown({}, 0, taps[next]);
            driver.Frame();
        }
        ASSERT_EQ(recorder.presses.size(), std::size(taps));
        for (std::size_t i = 0; i < std::size(taps); ++i)
        {
            const double scaled = start + taps[i] * c.timeScale;
            // The 1e-9 in the step count below keeps a quotient that rounding has left just under
            // a whole number from losing a step.
            EXPECT_NEAR(recorder.presses[i].time, scaled, 1e-9) << "tap " << i;
            // Every step that ended before the tap ran first, no later one.
            EXPECT_EQ(recorder.presses[i].stepsBefore, static_cast<int>(std::floor(scaled / 0.005 + 1e-9))) << "tap " << i;
        }
        driver.App().GetInput().QueuePointerDown({});
        driver.Frame();
        EXPECT_NEAR(recorder.presses.back().time, driver.App().GetTime().FrameTime(), 1e-12);
    }
}

// A scale set inside a fixed step holds from that step's end: scaled time is then the same
// function of real time whatever the frames.
TEST(FrameLoop, TimeScaleChangesInAStepHoldFromItsEnd)
{
    std::vector<double> finals;
    for (const double frame : {1.0 / 30, 1.0 / 60, 1.0 / 144, 1.0 / 240})
    {
        TestSupport::FrameDriver driver(frame);
        // Raises the scale with the scaled time reached, in every fixed step. Were a change to
        // count from the frame's end instead, longer frames would pick it up later and the totals
        // would drift apart.
        struct Ramp : IFrameListener
        {
            TimeState& time;
            explicit Ramp(TimeState& t) : time(t) {}
            void OnFrameStage(FrameStage) override { time.SetTimeScale(1.0 + time.Time() * 0.25); }
        } ramp(driver.App().GetTime());
        driver.App().AddListener(FrameStage::FixedStep, ramp);
        driver.RunFor(2.0 - 1e-6);
        // The last frame is sized to bring the clock to 2.0 s, so the runs are compared at the
        // same real time.
        driver.Frame(2.0 - driver.Clock().Now());
        finals.push_back(driver.App().GetTime().FrameTime());
        // ramp is declared after driver and destroyed before it, so it is unregistered while both
        // still exist.
        driver.App().RemoveListener(FrameStage::FixedStep, ramp);
    }
    for (double value : finals)
        EXPECT_NEAR(value, finals.front(), 1e-9);
    // At a constant scale of 1 the result would be 2.0. Growing by a quarter of the elapsed time,
    // it approaches 4 * (e^0.5 - 1), about 2.59.
    EXPECT_GT(finals.front(), 2.4); // it did speed up
}
