/*
 * Drives a whole application frame by frame on a simulated clock and checks what runs, in which
 * order and at what time. Small components and stage listeners append to the shared s_trace or
 * count their calls, and the tests compare the result with the expected sequence. Further tests
 * cover object activity, scene loading, events, transforms, allocations and the moment inputs are
 * applied. Much of the timing rests on a fixed step of 5 ms of scaled time, so step counts follow
 * from frame length times time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FixedStepComponent.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
// Shared by the recording classes below. Tests that compare it clear it first, because a Recorder
// used only for its step count in another test appends here too.
std::vector<std::string> s_trace;

// Turns each lifecycle callback into a trace entry "name.Callback". Fixed steps are counted
// instead of traced, so a trace does not depend on how many steps a frame happens to hold.
class Recorder : public FixedStepComponent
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

// Writes the numeric value of the stage, so inserting or reordering FrameStage values changes the
// strings expected by the lifecycle test.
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
    // The components' own callbacks come before the listeners of the same stage: a.Update precedes
    // stage3 (Update) and a.LateUpdate precedes stage7 (LateUpdate). The numbers 6 and 2 and below
    // are absent because no listener was added for them.
    const std::vector<std::string> expected{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "stage3", "stage4",
                                            "stage5", "a.LateUpdate", "stage7", "stage8"};
    EXPECT_EQ(s_trace, expected);

    s_trace.clear();
    GameObject::Destroy(&object);
    EXPECT_TRUE(s_trace.empty()); // destruction waits for the end of the frame
    driver.Frame();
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
    // The parent goes inactive before the component is added; otherwise Awake and OnEnable would
    // already be in the trace at the first check.
    parent.SetActive(false);
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(s_trace.empty()); // not awake under an inactive parent
    // No frame is run in this test: waking and enabling happen within SetActive itself.
    parent.SetActive(true);
    EXPECT_EQ(s_trace, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(s_trace.back(), "c.OnDisable");
    // A child keeps its own flag when a parent is switched off; only the combined state changes.
    // That is what lets it return when the parent does.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

// Whether an object is active follows every change of its own state, its parent's, or its parent.
TEST(FrameLoop, ActivityInTheHierarchyFollowsParentsAndDestruction)
{
    TestSupport::FrameDriver driver;
    Scene& scene = driver.App().GetSceneManager().CreateScene("Test");
    GameObject& hidden = scene.CreateObject("Hidden");
    hidden.SetActive(false);
    GameObject& child = scene.CreateObject("Child");
    EXPECT_TRUE(child.ActiveInHierarchy());
    // Changing the parent alone must refresh the state, although neither object's own flag changes
    // here.
    child.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_FALSE(child.ActiveInHierarchy());
    hidden.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());
    // Detached first, so hiding the former parent no longer reaches the child.
    child.GetTransform().SetParent(nullptr);
    hidden.SetActive(false);
    EXPECT_TRUE(child.ActiveInHierarchy());

    GameObject& root = scene.CreateObject("Root");
    // A level in between checks that a change at the root reaches grandchildren and not just
    // direct children.
    GameObject& leaf = scene.CreateObject("Leaf", &scene.CreateObject("Middle", &root.GetTransform()).GetTransform());
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    root.SetActive(true);
    // No frame follows, so the leaf must count as inactive as soon as its root is marked for
    // destruction, before anything is actually removed.
    GameObject::Destroy(&root);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
}

namespace
{
// Derives from plain Component and has no FixedUpdate, yet a fixed step can still be what calls
// its Start.
class Starter : public Component
{
public:
    explicit Starter(std::string name) : m_name(std::move(name)) {}

protected:
    void Start() override { s_trace.push_back(m_name + ".Start"); }
    void Update() override { s_trace.push_back(m_name + ".Update"); }

private:
    std::string m_name;
};

class Waker : public FixedStepComponent
{
public:
    std::vector<GameObject*> targets;

protected:
    void FixedUpdate() override
    {
        if (targets.empty())
            return;
        s_trace.push_back("wake");
        // The exchange empties targets before anything is activated. The loop walks its own copy
        // of the list, and later fixed steps find nothing left to wake.
        for (GameObject* target : std::exchange(targets, {}))
            target->SetActive(true);
    }
};

class StepRecorder : public IFrameListener
{
public:
    void OnFrameStage(FrameStage) override { s_trace.push_back("step"); }
};
} // namespace

// A fixed step starts what it meets as it goes through the components in their order: one woken
// during the step is started in it when it comes later, and by the frame's update when earlier.
TEST(FrameLoop, AFixedStepStartsWhatItWakesOnlyAheadOfIt)
{
    s_trace.clear();
    // A frame of 1/200 s equals one fixed step of 5 ms, so the trace holds exactly one "step".
    TestSupport::FrameDriver driver(1.0 / 200.0);
    StepRecorder steps;
    driver.App().AddListener(FrameStage::FixedStep, steps);
    Scene& scene = driver.App().GetSceneManager().CreateScene("Test");
    GameObject& before = scene.CreateObject("Before");
    before.SetActive(false);
    before.AddComponent<Starter>("before");
    Waker& waker = scene.CreateObject("Waker").AddComponent<Waker>();
    GameObject& after = scene.CreateObject("After");
    after.SetActive(false);
    after.AddComponent<Starter>("after");
    waker.targets = {&before, &after};
    driver.Frame();
    // Creation order is Before, Waker, After. The walk has already passed "before" when it is
    // woken, so its Start waits for the frame's update; "after" is still ahead and starts within
    // the step, before the step listeners. Both then get their Update in this same frame.
    EXPECT_EQ(s_trace, (std::vector<std::string>{"wake", "after.Start", "step", "before.Start", "before.Update",
                                                 "after.Update"}));
}

struct FixedCase
{
    double timeScale;
    int frames;
    int expectedSteps;
};

// Runs the same check at several time scales; the values come from the instantiation below.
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

// Steps are frames * 0.02 * scale / 0.005. At scale 0.5, ten frames make 0.1 s of scaled time and
// 20 steps; at scale 2 they make 0.4 s and 80 steps. At scale 0 the clock stands still and no step
// runs.
INSTANTIATE_TEST_SUITE_P(Scales, FixedSteps,
                         testing::Values(FixedCase{0.0, 10, 0}, FixedCase{0.5, 10, 20}, FixedCase{1.0, 10, 40},
                                         FixedCase{2.0, 10, 80}));

TEST(FrameLoop, LongFrameCatchUpIsCapped)
{
    TestSupport::FrameDriver driver;
    Scene& scene = driver.App().GetSceneManager().CreateScene("Test");
    Recorder& recorder = scene.CreateObject("A").AddComponent<Recorder>("a");
    // Uncapped, 5 s would mean 1000 steps. Scaled time advances by the maximum delta only, which
    // has room for 66 whole steps (66 * 0.005 = 0.33 s), while unscaled time still takes in the
    // full 5 s.
    driver.Frame(5.0);
    EXPECT_NEAR(driver.App().GetTime().Time(), TimeState::kDefaultMaximumDeltaTime, 1e-9);
    EXPECT_EQ(recorder.fixedSteps, 66);
    EXPECT_NEAR(driver.App().GetTime().UnscaledTime(), 5.0, 1e-9);
}

TEST(FrameLoop, AHugeTimeScaleRunsABoundedNumberOfStepsAndTimeSlips)
{
    TestSupport::FrameDriver driver(0.02);
    Scene& scene = driver.App().GetSceneManager().CreateScene("Test");
    Recorder& recorder = scene.CreateObject("A").AddComponent<Recorder>("a");
    driver.App().GetTime().SetTimeScale(1e6); // 4 million steps a frame, were they all run
    driver.Frames(3);
    // Each of the three frames hits the limit on its own. The steps beyond it are dropped and not
    // carried over; a backlog would show up in the count of 40 (10 frames of 4 steps) checked
    // below.
    EXPECT_EQ(recorder.fixedSteps, 3 * TimeState::kMaximumFixedStepsPerFrame);
    driver.App().GetTime().SetTimeScale(1.0);
    recorder.fixedSteps = 0;
    driver.Frames(10);
    EXPECT_EQ(recorder.fixedSteps, 40) << "after the slip, steps follow the clock again";
}

TEST(FrameLoop, ASignalQuitsAtTheNextFrame)
{
    TestSupport::FrameDriver driver;
    driver.Frame(0.01);
    // Called directly, without raising a real signal. The request is only noted here and acted on
    // by the next frame. The exit code follows the shell convention of 128 plus the signal number:
    // 128 + 15 = 143.
    Application::RequestQuitBySignal(15);
    EXPECT_FALSE(driver.App().IsQuitting()) << "nothing happens inside the handler";
    driver.Frame(0.01);
    EXPECT_TRUE(driver.App().IsQuitting());
    EXPECT_EQ(driver.App().ExitCode(), 143);
}

TEST(FrameLoop, ExceptionInUpdateIsLoggedAndLoopGoesOn)
{
    struct Thrower : Component
    {
        int updates = 0;
        void Update() override
        {
            // Counted before the throw, so two updates prove that the component is still called in
            // the frame after its first exception.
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
    scenes.Register("Level", [&](Scene& scene) {
        ++built;
        scene.CreateObject("Root");
    });
    std::vector<std::string> loaded;
    scenes.SceneLoaded.Add([&](Scene& scene) { loaded.push_back(scene.Name()); });
    // The call only queues the load: the builder runs and SceneLoaded is raised within the next
    // frame.
    auto load = scenes.LoadSceneAsync("Level");
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(built, 0);
    driver.Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(loaded, std::vector<std::string>{"Level"});
    ASSERT_NE(scenes.GetScene("Level"), nullptr);
    auto unload = scenes.UnloadSceneAsync("Level");
    // Unloading is deferred in the same way, so the scene can still be used for the rest of the
    // current frame.
    EXPECT_TRUE(scenes.IsLoaded("Level"));
    driver.Frame();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(scenes.IsLoaded("Level"));

    LogCapture log;
    // An unregistered name still yields an operation that completes, with an error in the log, so
    // code waiting on IsDone is not left hanging.
    auto missing = scenes.LoadSceneAsync("Nowhere");
    driver.Frame();
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(log.Contains(LogType::Error, "Nowhere"));
}

TEST(SceneManager, ASceneWhoseBuildingThrowsIsNotKeptHalfBuilt)
{
    TestSupport::FrameDriver driver;
    SceneManager& scenes = driver.App().GetSceneManager();
    // Throws after an object has been created, so there is something half-built to discard.
    scenes.Register("Broken", [](Scene& scene) {
        scene.CreateObject("Half");
        throw std::runtime_error("Broken.json: no \"Shapes\"");
    });
    std::vector<std::string> failures;
    int loaded = 0;
    scenes.SceneFailed.Add([&](const std::string& name, const std::string& what) { failures.push_back(name + ": " + what); });
    scenes.SceneLoaded.Add([&](Scene&) { ++loaded; });
    LogCapture log;
    auto load = scenes.LoadSceneAsync("Broken");
    driver.Frame();
    EXPECT_TRUE(load->IsDone());
    // The operation carries the bare exception text. The scene name in front of it in the next
    // check is added by this test's own handler.
    EXPECT_EQ(load->Error(), "Broken.json: no \"Shapes\"");
    EXPECT_EQ(failures, std::vector<std::string>{"Broken: Broken.json: no \"Shapes\""});
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(scenes.IsLoaded("Broken"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Scene 'Broken' could not be built"));
}

TEST(Event, RaiseWorksOnASnapshot)
{
    Engine::Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference: the token gets its value
    // only when the second handler is added, yet the first must be able to remove it during the
    // raise.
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
    // Also drops the "late" handler added during the first raise, which would otherwise answer the
    // second one.
    event.Clear();
    event.Raise(2);
    EXPECT_TRUE(calls.empty());
}

TEST(Event, MemberHandlersAreRemovedByIdentity)
{
    // The two handlers add 1 and 100, so the total tells which of them ran and how often.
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
    // Both the object and the method must match: a.OnOther and b.OnHit stay subscribed, giving 100
    // and 1 after the raise. The second Remove finds nothing and answers false.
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
    // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90 degrees to (0,
    // 2) and moves by (1, 2) to (1, 4).
    const Vector3 world = child.GetTransform().Position();
    EXPECT_NEAR(world.x, 1.0f, 1e-5f);
    EXPECT_NEAR(world.y, 4.0f, 1e-5f);
    // Angles are wrapped into one turn: -450 + 720 = 270. With the parent's 90 the world angle is
    // 360, which reads as 0.
    child.GetTransform().SetLocalEulerZ(-450);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalEulerZ(), 270.0f);
    EXPECT_FLOAT_EQ(child.GetTransform().EulerZ(), 0.0f);
    // Sets a world position, so it has to be converted through the parent's inverse: (5, 5)
    // becomes local (1.5, -2). Reading it back checks that both directions agree.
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
    // These frames let every Spinner start and any first-use storage grow before counting begins.
    driver.Frames(3);
    TestSupport::AllocationScope scope;
    driver.Frames(10);
    EXPECT_EQ(scope.Count(), 0u);
}

namespace
{
// Notes, for every pointer press, the time the frame loop answered and the steps run before it.
class PressRecorder : public FixedStepComponent
{
public:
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
    // The subscription holds this object's address, so it must end before the component is gone.
    void OnDestroy() override { Application::Current().GetInput().PointerPressed.RemoveAll(this); }
    void FixedUpdate() override { ++steps; }

private:
    // The time is read inside the handler, since during a press the clock shows the moment of that
    // press and not the end of the frame.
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
        // The first two taps lie within one fixed step at each scale used here, so both must see
        // the same step count and keep their order.
        const double taps[] = {0.0123, 0.0124, 0.0301, 0.0502};
        std::size_t next = 0;
        while (next < std::size(taps))
        {
            // The clock time at which the coming frame will end. Taps up to then are queued before
            // the frame runs: with frames of 1/30 s counted from zero, the first takes the taps up
            // to 0.0301 and the second takes 0.0502.
            const double now = driver.Clock().Now() + c.frame;
            for (; next < std::size(taps) && taps[next] <= now; ++next)
                driver.App().GetInput().QueuePointerDown({}, 0, taps[next]);
            driver.Frame();
        }
        ASSERT_EQ(recorder.presses.size(), std::size(taps));
        for (std::size_t i = 0; i < std::size(taps); ++i)
        {
            // Taps are given in real time but land on the scaled clock. At scale 2 from a start of
            // 0, the tap at 0.0301 lands at 0.0602, after 12 whole steps of 5 ms.
            const double scaled = start + taps[i] * c.timeScale;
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
        struct Ramp : IFrameListener
        {
            TimeState& time;
            explicit Ramp(TimeState& t) : time(t) {}
            // The new scale depends on the time already reached, so applying it even slightly too
            // early or too late would feed into every later step and make the results drift apart
            // between frame lengths.
            void OnFrameStage(FrameStage) override { time.SetTimeScale(1.0 + time.Time() * 0.25); }
        } ramp(driver.App().GetTime());
        driver.App().AddListener(FrameStage::FixedStep, ramp);
        driver.RunFor(2.0 - 1e-6);
        // The last frame is sized to end at 2.0 s of real time, so the four frame lengths are
        // compared at the same instant.
        driver.Frame(2.0 - driver.Clock().Now());
        finals.push_back(driver.App().GetTime().FrameTime());
        // The ramp is destroyed before the driver, being declared after it, so it is taken off the
        // listener list while it still exists.
        driver.App().RemoveListener(FrameStage::FixedStep, ramp);
    }
    for (double value : finals)
        EXPECT_NEAR(value, finals.front(), 1e-9);
    // At a constant scale of 1 the result would be 2.0. Growth at 1 + t / 4 tends towards 4 *
    // (e^0.5 - 1), about 2.59, as steps get finer.
    EXPECT_GT(finals.front(), 2.4); // it did speed up
}
