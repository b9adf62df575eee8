#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Gameplay/Core/EyeAnimator.h"
#include "Gameplay/Core/PointerDownHandler.h"
#include "Gameplay/PlayFieldFixture.h"
#include "Platform/Engine/Tweening/Ease.h"

using Moltrask::Angle;
using namespace Zarnith;

TEST(Orbix, OpenAndClosedAtTheCornersAndBoundaries)
{
    TestSupport::PlayField field("");
    Engine::Transform& eye = field.eye->GetTransform();
    // Orientation angle, then for TopRight, TopLeft, BottomLeft, BottomRight.
    const struct
    {
        float eyeAngle;
        bool open[4];
    } rest[] = {{0, {true, false, true, false}},
                {270, {false, true, false, true}},
                {180, {true, false, true, false}},
                {90, {false, true, false, true}}};
    const float corners[] = {45, 135, -135, -45};
    for (const auto& row : rest)
    {
        eye.SetLocalEulerZ(row.eyeAngle);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(field.eye->IsEmptyAtAngle(corners[i]), row.open[i]) << row.eyeAngle << " corner " << corners[i];
    }

    // d = SmallestSignedDifference(angle, eye): with the eye at 0, the angle -d gives d.
    eye.SetLocalEulerZ(0);
    const struct
    {
        float d;
        bool open;
    } boundaries[] = {{-45, true}, {45, false}, {135, true}, {-135, false}, {-150, false}, {150, true},
                      {44.9f, true}, {-45.1f, false}, {134.9f, false}, {179.9f, true}};
    for (const auto& b : boundaries)
        EXPECT_EQ(field.eye->IsEmptyAtAngle(Angle(-b.d)), b.open) << "d = " << b.d;
}

TEST(Orbix, TurnsAQuarterClockwiseAndChainsTaps)
{
    TestSupport::PlayField field("");
    Orbix& eye = *field.eye;
    int rotated = 0;
    eye.Rotated.Add([&] { ++rotated; });

    eye.Rotate();
    field.Frame();
    const float midTurn = eye.GetTransform().LocalEulerZ();
    EXPECT_GT(midTurn, 270.0f); // clockwise from 360 towards 270
    EXPECT_LT(midTurn, 360.0f);
    field.RunFor(0.15);
    EXPECT_EQ(rotated, 1);
    EXPECT_EQ(eye.GetTransform().LocalEulerZ(), 270.0f);

    // Two taps 0.05 s apart: the second turns on from where the eye stands, one Rotated.
    eye.Rotate();
    field.RunFor(0.05);
    eye.Rotate();
    EXPECT_EQ(eye.CurrentOrientation(), 3);
    field.RunFor(0.1);
    EXPECT_EQ(rotated, 1);
    EXPECT_TRUE(eye.IsTurning());
    field.RunFor(0.03);
    EXPECT_EQ(rotated, 2);
    EXPECT_EQ(eye.CurrentOrientation(), 3);
    EXPECT_EQ(eye.GetTransform().LocalEulerZ(), 90.0f);

    eye.Rotate();
    field.RunFor(0.2);
    EXPECT_EQ(eye.CurrentOrientation(), 0);
    EXPECT_EQ(eye.GetTransform().LocalEulerZ(), 0.0f); // four turns: exactly back at 0
}

namespace
{
// Clockwise degrees from an angle of the eye on to its target, in [0, 360).
float StillToTurn(const Orbix& eye, float angle)
{
    const float target = std::fmod(static_cast<float>(Orbix::GetAngle(eye.CurrentOrientation())), 360.0f);
    return std::fmod(angle - target + 720.0f, 360.0f);
}
} // namespace

// Taps faster than a turn used to send the eye spinning ever further past its target; every tap
// still counts, the eye as judged stays within a quarter turn of its target and the eye as shown
// within half a turn, never past it.
TEST(Orbix, TapBurstsKeepTheEyeWithinAQuarterTurnOfItsTarget)
{
    const struct
    {
        double interval;
        int taps;
    } cases[] = {{0.001, 9}, {0.01, 7}, {0.03, 12}, {0.05, 6}, {0.1, 5}, {0.2, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.taps << " taps " << c.interval << " s apart");
        TestSupport::PlayField field("");
        Orbix& eye = *field.eye;
        int rotated = 0;
        eye.Rotated.Add([&] { ++rotated; });
        std::vector<double> taps;
        for (int i = 0; i < c.taps; ++i)
            taps.push_back(field.Now() + 0.1 + c.interval * i);
        float worstJudged = 0.0f, worstShown = 0.0f;
        field.afterFrame = [&] {
            worstShown = std::max(worstShown, StillToTurn(eye, eye.GetTransform().LocalEulerZ()));
            worstJudged = std::max(worstJudged, StillToTurn(eye, eye.AngleAt(field.Now())));
        };
        field.PlayTaps(taps, 1.0 / 240, taps.back() + 0.2);
        EXPECT_LE(worstJudged, 90.0f + 1e-3f);
        EXPECT_LE(worstShown, 180.0f + 1e-3f);
        EXPECT_EQ(eye.CurrentOrientation(), c.taps % 4);
        EXPECT_EQ(eye.GetTransform().LocalEulerZ(), std::fmod(static_cast<float>(Orbix::GetAngle(c.taps % 4)), 360.0f));
        // A chain of turns completes once.
        EXPECT_EQ(rotated, c.interval < Orbix::kTurnSeconds ? 1 : c.taps);
    }
}

// A tap part-way into a turn: the eye on screen turns on from where it stands to the new target in
// one motion (frame to frame it never moves further than its fastest turning allows, always
// clockwise), and reaches it when the turn as judged does, which goes on exactly as before.
TEST(Orbix, ATapMidTurnTurnsTheEyeOnInOneMotion)
{
    for (const double into : {0.02, 0.05, 0.1})
    {
        SCOPED_TRACE(testing::Message() << "second tap " << into << " s into the turn");
        TestSupport::PlayField field("");
        Orbix& eye = *field.eye;
        const double first = field.Now() + 0.1;
        const double second = first + into;
        constexpr double kFrame = 0.001;
        // The fastest a turn goes: half a turn at the start of its ease.
        const float fastest = 180.0f * 2.0f * static_cast<float>(kFrame / Orbix::kTurnSeconds);
        float previous = eye.GetTransform().LocalEulerZ();
        float largestStep = 0.0f;
        bool backwards = false;
        double reached = -1.0;
        field.afterFrame = [&] {
            const float now = eye.GetTransform().LocalEulerZ();
            const float step = std::fmod(previous - now + 720.0f, 360.0f);
            backwards = backwards || step > 180.0f;
            largestStep = std::max(largestStep, step > 180.0f ? 360.0f - step : step);
            if (reached < 0.0 && field.Now() > second && !eye.IsTurning())
                reached = field.Now();
            previous = now;
            // The turn as judged: a quarter turn before the target, then on to it.
            if (eye.IsTurning() && field.Now() > second)
            {
                const float progress = std::min(1.0f, static_cast<float>((field.Now() - second) / Orbix::kTurnSeconds));
                const float judged = 270.0f - 90.0f * Engine::Evaluate(Engine::Ease::OutQuad, progress);
                EXPECT_NEAR(eye.AngleAt(field.Now()), judged, 1e-3f);
            }
        };
        field.PlayTaps({first, second}, kFrame, second + 0.3);
        EXPECT_FALSE(backwards);
        EXPECT_LE(largestStep, fastest + 1e-3f);
        EXPECT_EQ(eye.CurrentOrientation(), 2);
        EXPECT_EQ(eye.GetTransform().LocalEulerZ(), 180.0f);
        EXPECT_NEAR(reached, second + Orbix::kTurnSeconds, 2 * kFrame);
    }
}

// The eye starts turning at the tap's own time and the frame that reads the tap already shows
// the turn as far on as the time since the tap.
TEST(Orbix, TheFrameThatReadsATapShowsTheTurn)
{
    for (const double rate : {30.0, 60.0, 144.0, 240.0})
    {
        SCOPED_TRACE(testing::Message() << rate << " frames a second");
        TestSupport::PlayField field("");
        const double frame = 1.0 / rate;
        field.Frames(3);
        const double tap = field.Now() + 0.3 * frame;
        field.PlayTaps({tap}, frame, field.Now() + frame / 2);
        const double since = field.Now() - tap;
        const float expected = 360.0f - 90.0f * Engine::Evaluate(Engine::Ease::OutQuad, static_cast<float>(since / Orbix::kTurnSeconds));
        EXPECT_EQ(field.state->Phase(), GameplayPhase::Play);
        EXPECT_LT(field.eye->GetTransform().LocalEulerZ(), 360.0f);
        EXPECT_NEAR(field.eye->GetTransform().LocalEulerZ(), expected, 1e-3f);
        // The run's clock started at the tap too.
        EXPECT_NEAR(field.timeline->ClockTimeAt(0.0), tap, 1e-9);
    }
}

TEST(Orbix, RestartMidTurnRaisesNothing)
{
    TestSupport::PlayField field("");
    Orbix& eye = *field.eye;
    int rotated = 0;
    eye.Rotated.Add([&] { ++rotated; });
    eye.Rotate();
    field.Frame();
    eye.Restart();
    field.RunFor(0.3);
    EXPECT_EQ(rotated, 0);
    EXPECT_EQ(eye.CurrentOrientation(), 0);
    EXPECT_EQ(eye.GetTransform().LocalEulerZ(), 0.0f);
}

TEST(InputSystem, TapsByPhase)
{
    TestSupport::PlayField field("");
    field.Tap(); // a finger on the clickable area: the run starts and the eye turns
    EXPECT_EQ(field.state->Phase(), GameplayPhase::Play);
    EXPECT_EQ(field.eye->CurrentOrientation(), 1);
    field.App().GetInput().QueueKeyDown(Engine::KeyCode::Space);
    field.Frame();
    field.App().GetInput().QueueKeyUp(Engine::KeyCode::Space);
    EXPECT_EQ(field.eye->CurrentOrientation(), 2);

    for (GameplayPhase phase : {GameplayPhase::Pause, GameplayPhase::MaybeContinue, GameplayPhase::GameOver})
    {
        field.state->SetPhase(phase);
        field.Tap();
        EXPECT_EQ(field.state->Phase(), phase);
        EXPECT_EQ(field.eye->CurrentOrientation(), 2) << ToString(phase);
    }
    field.input->Exit();
    EXPECT_EQ(field.exitCount, 1);
}

TEST(PointerDownHandler, RelaysPressesOnItsArea)
{
    TestSupport::PlayField field("");
    auto& handler = field.Scene().CreateObject("Button").AddComponent<Moltrask::PointerDownHandler>();
    handler.SetScreenRect({0, 0}, {100, 100});
    handler.SetPointerOrder(10);
    std::vector<Engine::Vector2> presses;
    handler.PointerDown.Add([&](const Engine::PointerEventData& data) { presses.push_back(data.position); });
    field.App().GetInput().QueuePointerDown({50, 50});
    field.App().GetInput().QueuePointerDown({500, 500}); // outside: goes to the play field
    field.Frame();
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0], Engine::Vector2(50, 50));
    EXPECT_EQ(field.state->Phase(), GameplayPhase::Play);
}

TEST(EyeAnimator, TurnsAtRandomMomentsWithinItsRange)
{
    TestSupport::PlayField field("");
    Engine::GameObject& object = field.Scene().CreateObject("Animator");
    object.SetActive(false);
    EyeAnimator& animator = object.AddComponent<EyeAnimator>();
    animator.SetEye(field.eye);
    animator.SetMinimumTime(0.5f);
    animator.SetMaximumTime(1.0f);
    animator.SetSeed(7);
    object.SetActive(true);
    int turns = 0;
    field.eye->Rotated.Add([&] { ++turns; });
    float previous = animator.NextRotation();
    for (int i = 0; i < 5; ++i)
    {
        const float now = Engine::Time::RealtimeSinceStartup();
        EXPECT_GE(previous - now, 0.5f - 0.02f);
        while (animator.NextRotation() == previous)
            field.Frame();
        const float gap = animator.NextRotation() - previous;
        EXPECT_GE(gap, 0.5f);
        EXPECT_LE(gap, 1.0f + 1.0f / 60.0f);
        previous = animator.NextRotation();
    }
    field.RunFor(0.2);
    EXPECT_EQ(turns, 5);
}
