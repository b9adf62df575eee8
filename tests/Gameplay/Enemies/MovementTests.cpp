/*
 * Checks enemy movement as a function of time, mostly by comparing the radius and angle of a
 * position rather than its raw coordinates. The linear and spiral tests ask a movement for its
 * position at chosen times, so no frames need to run there. The remaining tests drive frames
 * through the play field and check what moves, what waits and what ends at its limit. Both
 * free-standing spirals are first set by parameter, which gives exact values, and are then
 * activated and left to run by themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Gameplay/Enemies/MultiSpiral.h"
#include "Gameplay/Enemies/PseudoSpiral.h"
#include "Gameplay/PlayFieldFixture.h"

using Moltrask::Angle;
using namespace Zarnith;

namespace
{
constexpr float kSeconds = 0.5f;
// A full run lasts five intervals, here 5 * 0.5 = 2.5 seconds.
const float kDuration = 5 * kSeconds;

float AngleOf(const Engine::Vector3& p) { return Angle::FromPosition(p.XY()); }
float RadiusOf(const Engine::Vector3& p) { return p.XY().Magnitude(); }

// Puts a movement on a new object at the given corner. The corner reaches the movement only
// through the transform, so the position has to be set before Reinitialize, and Initialize must
// have supplied the game state before that.
template <class Movement>
Movement& MakeMovement(TestSupport::PlayField& field, SpawnLocation corner)
{
    Engine::GameObject& object = field.Scene().CreateObject("Mover");
    Movement& movement = object.AddComponent<Movement>();
    movement.Initialize(*field.state);
    object.GetTransform().SetPosition(Engine::Vector3(GameplayMetrics::GetSpawnPosition(corner)));
    movement.Reinitialize();
    return movement;
}
} // namespace

TEST(LinearMovement, RunsStraightToTheDeathDistanceAndStays)
{
    TestSupport::PlayField field("", kSeconds);
    const struct
    {
        SpawnLocation corner;
        float angle;
    } corners[] = {{SpawnLocation::TopLeft, 135}, {SpawnLocation::TopRight, 45}, {SpawnLocation::BottomLeft, -135},
                   {SpawnLocation::BottomRight, -45}};
    for (const auto& c : corners)
    {
        LinearMovement& movement = MakeMovement<LinearMovement>(field, c.corner);
        // The radius shrinks evenly with time, so half the duration gives the mean of the two
        // distances. Three times the duration gives the death distance again, because the movement
        // stops there and does not run on through the origin.
        const struct
        {
            float t;
            float radius;
        } times[] = {{0, GameplayMetrics::SpawnToOriginDistance()},
                     {kDuration / 2, (GameplayMetrics::SpawnToOriginDistance() + GameplayMetrics::DeathToOriginDistance()) / 2},
                     {kDuration, GameplayMetrics::DeathToOriginDistance()},
                     {kDuration * 3, GameplayMetrics::DeathToOriginDistance()}};
        for (const auto& at : times)
        {
            const Engine::Vector3 p = movement.GetPosition(at.t);
            EXPECT_NEAR(RadiusOf(p), at.radius, 1e-4f);
            // The angle is the same at each time, which is what makes the path a straight line
            // towards the origin.
            EXPECT_NEAR(AngleOf(p), c.angle, 1e-3f);
            EXPECT_EQ(p.z, 0.0f);
        }
    }
    // The corners lie on the diagonals, so x and y of the top right one are equal. This ties the
    // polar checks above to real coordinates.
    const Engine::Vector3 start = MakeMovement<LinearMovement>(field, SpawnLocation::TopRight).GetPosition(0);
    EXPECT_NEAR(start.x, GameplayMetrics::SpawnX(), 1e-5f);
    EXPECT_NEAR(start.y, GameplayMetrics::SpawnX(), 1e-5f);
}

TEST(SpiralMovement, TurnsAQuarterOnScreen)
{
    TestSupport::PlayField field("", kSeconds, GameplayMode::Spiral);
    // The time at which the radius has shrunk to the visibility distance: the share of the whole
    // way covered by then, times the duration. It comes to about 1.18 intervals, or 0.59 of the
    // 2.5 seconds.
    const float onScreen = (GameplayMetrics::SpawnToOriginDistance() - GameplayMetrics::VisibilityDistance()) /
                           GameplayMetrics::SpawnToDeathDistance() * kDuration;
    EXPECT_NEAR(onScreen / kSeconds, 1.18f, 0.01f);
    // Each arrival is the start plus 90 degrees, wrapped into the range around zero: 135 + 90 =
    // 225 becomes -135.
    const struct
    {
        SpawnLocation corner;
        float start;
        float arrival;
    } corners[] = {{SpawnLocation::TopRight, 45, 135}, {SpawnLocation::TopLeft, 135, -135},
                   {SpawnLocation::BottomLeft, -135, -45}, {SpawnLocation::BottomRight, -45, 45}};
    for (const auto& c : corners)
    {
        SpiralMovement& movement = MakeMovement<SpiralMovement>(field, c.corner);
        EXPECT_NEAR(AngleOf(movement.GetPosition(0)), c.start, 1e-3f);
        // At nine tenths of that time the enemy is still out of sight, so it has not turned and no
        // rotation start is recorded.
        EXPECT_NEAR(AngleOf(movement.GetPosition(onScreen * 0.9f)), c.start, 1e-3f);
        EXPECT_EQ(movement.RotationStart(), 0.0f);

        const float firstOnScreen = onScreen + 0.01f;
        // Called for its side effect: the first position asked for at a visible time fixes the
        // start of the rotation. The order of these calls therefore matters, and asking for a
        // later time first would shift the whole turn.
        movement.GetPosition(firstOnScreen);
        EXPECT_FLOAT_EQ(movement.RotationStart(), firstOnScreen);
        movement.GetPosition(firstOnScreen - 0.005f); // still on screen, earlier: the start stays
        EXPECT_FLOAT_EQ(movement.RotationStart(), firstOnScreen);

        // The quarter turn is spread over the time from the recorded start to the end of the run,
        // so the middle of that span, about 1.55 seconds, must show 45 degrees.
        const float half = (firstOnScreen + kDuration) / 2;
        // The signed difference copes with the wrap at 180 degrees. From the top left the enemy
        // goes from 135 to 180, which may also be read as -180, and a plain subtraction would then
        // give -315 instead of 45.
        EXPECT_NEAR(Angle::SmallestSignedDifference(c.start, AngleOf(movement.GetPosition(half))), 45.0f, 1e-2f);
        for (float t : {kDuration, kDuration * 2})
        {
            const Engine::Vector3 end = movement.GetPosition(t);
            EXPECT_NEAR(RadiusOf(end), GameplayMetrics::DeathToOriginDistance(), 1e-4f);
            EXPECT_NEAR(Angle::SmallestSignedDifference(c.arrival, AngleOf(end)), 0.0f, 1e-3f);
        }
    }
}

TEST(EnemyMovement, AdvancesOnlyInPlay)
{
    TestSupport::PlayField field("", kSeconds);
    LinearMovement& movement = MakeMovement<LinearMovement>(field, SpawnLocation::BottomLeft);
    field.state->SetPhase(GameplayPhase::Play);
    field.RunFor(0.5);
    const float moved = movement.Elapsed();
    // Time advances in whole frames, so the elapsed time may miss 0.5 by about one frame. The next
    // check uses the measured time and can be much tighter.
    EXPECT_NEAR(moved, 0.5f, 0.02f);
    EXPECT_NEAR(RadiusOf(movement.GetTransform().LocalPosition()), EnemyMovement::RadiusAt(moved), 1e-5f);
    for (GameplayPhase phase : {GameplayPhase::Pause, GameplayPhase::MaybeContinue, GameplayPhase::GameOver})
    {
        field.state->SetPhase(phase);
        field.RunFor(0.3);
        // Exact equality is right here: outside Play nothing may be added to the elapsed time, not
        // even a small rounding error.
        EXPECT_EQ(movement.Elapsed(), moved) << ToString(phase);
    }
}

TEST(EnemyRotator, DrawsItsSpeedWithinTheRangeForEachLife)
{
    TestSupport::PlayField field("", kSeconds);
    Engine::GameObject& object = field.Scene().CreateObject("Spinner");
    // Set up while inactive, because the speed is drawn on activation and needs the range and the
    // random source by then.
    object.SetActive(false);
    EnemyRotator& rotator = object.AddComponent<EnemyRotator>();
    rotator.SetMinRotationSpeed(90);
    rotator.SetMaxRotationSpeed(270);
    // A fixed seed makes the 500 draws the same in each run, so the checks on their spread cannot
    // fail by chance.
    Engine::XorShiftRandom random(11u);
    rotator.Initialize(random);
    // Both start values lie beyond the opposite end of the range, so the first draw replaces them
    // both.
    float lowest = 1000;
    float highest = 0;
    for (int life = 0; life < 500; ++life) // a new speed every time the enemy comes back
    {
        object.SetActive(true);
        lowest = std::min(lowest, rotator.SpeedRotation());
        highest = std::max(highest, rotator.SpeedRotation());
        object.SetActive(false);
    }
    EXPECT_GE(lowest, 90.0f);
    // The upper end is exclusive, the lower one inclusive.
    EXPECT_LT(highest, 270.0f);
    EXPECT_LT(lowest, 100.0f); // the draws spread over the range
    EXPECT_GT(highest, 260.0f);
    // With both limits at 90 the draw has only one possible result, which makes the angle
    // predictable. The angle is zeroed after activation so that the reading covers just the six
    // frames: 90 * 0.1 = 9 degrees.
    rotator.SetMaxRotationSpeed(90);
    object.SetActive(true);
    object.GetTransform().SetLocalEulerZ(0);
    field.Frames(6); // 0.1 s at 90 degrees per second
    EXPECT_NEAR(object.GetTransform().LocalEulerZ(), 9.0f, 0.01f);
}

TEST(PseudoSpiral, FollowsItsSpiralInRealTime)
{
    TestSupport::PlayField field("");
    Engine::GameObject& target = field.Scene().CreateObject("Target");
    Engine::GameObject& object = field.Scene().CreateObject("Spiral");
    object.SetActive(false);
    PseudoSpiral& spiral = object.AddComponent<PseudoSpiral>();
    spiral.SetTarget(&target.GetTransform());
    // The start lies at radius 2 and angle 0, the end at radius 1 and angle 90. Radius and angle
    // both run linearly, so half way is radius 1.5 at 45 degrees, or at -135 degrees when going
    // clockwise.
    spiral.SetStartPosition({2, 0});
    spiral.SetEndPosition({0, 1});
    spiral.SetDelay(0.5f);
    spiral.SetDuration(1.0f);

    // Counter-clockwise from 0 to 90 degrees; clockwise the long way round to -270.
    const Engine::Vector2 half = spiral.Spiral(0.5f);
    EXPECT_NEAR(half.x, 1.5f * std::cos(Engine::Mathf::kPi / 4), 1e-5f);
    EXPECT_NEAR(half.y, 1.5f * std::sin(Engine::Mathf::kPi / 4), 1e-5f);
    spiral.SetClockwise(true);
    const Engine::Vector2 halfClockwise = spiral.Spiral(0.5f);
    EXPECT_NEAR(halfClockwise.x, 1.5f * std::cos(-3 * Engine::Mathf::kPi / 4), 1e-5f);
    EXPECT_NEAR(halfClockwise.y, 1.5f * std::sin(-3 * Engine::Mathf::kPi / 4), 1e-5f);
    spiral.SetClockwise(false);

    // The parameter is clamped to the range 0 to 1. It goes back to 0 below so that the timed run
    // begins from the start.
    spiral.SetParameter(7.0f);
    EXPECT_EQ(spiral.Parameter(), 1.0f);
    target.GetTransform().SetLocalPosition({});
    spiral.SetParameter(0.0f);

    object.SetActive(true);
    field.App().GetTime().SetTimeScale(0.0); // real time: the time scale does not matter
    // Still inside the delay of 0.5 seconds, so the parameter has not moved.
    field.RunFor(0.4);
    EXPECT_EQ(spiral.Parameter(), 0.0f);
    // One second has now passed: 0.5 of delay and 0.5 of the one-second run, hence a parameter of
    // about 0.5.
    field.RunFor(0.6);
    EXPECT_NEAR(spiral.Parameter(), 0.5f, 0.02f);
    field.RunFor(1.0);
    EXPECT_EQ(spiral.Parameter(), 1.0f);
    EXPECT_NEAR(target.GetTransform().LocalPosition().y, 1.0f, 1e-5f);
    field.App().GetTime().SetTimeScale(1.0);
}

TEST(MultiSpiral, LaysChildrenOnAShrinkingEllipse)
{
    TestSupport::PlayField field("");
    Engine::GameObject& object = field.Scene().CreateObject("Multi");
    object.SetActive(false);
    MultiSpiral& spiral = object.AddComponent<MultiSpiral>();
    std::vector<Engine::Transform*> children;
    for (int i = 0; i < 4; ++i)
        children.push_back(&field.Scene().CreateObject("Child", &object.GetTransform()).GetTransform());
    children.push_back(nullptr); // a missing child is skipped but keeps its slot: five slots of 72 degrees
    spiral.SetChildren(children);
    // Width and height are full axes, so the children sit on half axes of 2 and 1. The second
    // child, at 72 degrees, has y = 1 * sin 72.
    spiral.SetWidth(4);
    spiral.SetHeight(2);
    EXPECT_NEAR(children[0]->LocalPosition().x, 2.0f, 1e-5f); // at parameter 0: evenly on the ellipse
    EXPECT_NEAR(children[1]->LocalPosition().y, std::sin(72 * Engine::Mathf::kDeg2Rad), 1e-5f);
    EXPECT_NEAR(children[2]->LocalPosition().x, 2.0f * std::cos(144 * Engine::Mathf::kDeg2Rad), 1e-5f);

    // The parameter runs from 0 to 10. At 5 the ellipse has turned by half the arc and its half
    // axes have shrunk from 2 and 1 to 1 and 0.5.
    spiral.SetArc(90);
    spiral.SetParameter(5); // half way: turned 45 degrees, half the size
    EXPECT_NEAR(children[0]->LocalPosition().x, 1.0f * std::cos(Engine::Mathf::kPi / 4), 1e-5f);
    EXPECT_NEAR(children[0]->LocalPosition().y, 0.5f * std::sin(Engine::Mathf::kPi / 4), 1e-5f);
    // Values above 10 are clamped, and at 10 the ellipse has shrunk to a point, so the children
    // meet at the centre.
    spiral.SetParameter(12);
    EXPECT_EQ(spiral.Parameter(), 10.0f);
    EXPECT_NEAR(children[3]->LocalPosition().XY().Magnitude(), 0.0f, 1e-5f);

    spiral.SetStartParameter(0);
    spiral.SetToParameter(10);
    spiral.SetDuration(1.0f);
    spiral.SetEasing([](float t) { return t * t; });
    object.SetActive(true);
    field.RunFor(0.5); // eased to 0.25 of the way
    // Half the duration eases to 0.5 * 0.5 = 0.25, so the size is 0.75 and the turn 22.5 degrees,
    // giving x of about 1.39. The tolerance is wide because the run stops on a whole frame.
    EXPECT_NEAR(children[0]->LocalPosition().x, 0.75f * 2.0f * std::cos(0.25f * Engine::Mathf::kPi / 2), 0.05f);
    field.RunFor(1.0);
    EXPECT_NEAR(children[0]->LocalPosition().XY().Magnitude(), 0.0f, 1e-5f);
}
