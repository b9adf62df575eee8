/*
 * Checks the angle arithmetic, the play field's distances and speeds, and the beat grid against
 * numbers worked out beforehand. The angle tests need no set-up, while whatever depends on the
 * beat runs inside a GameplayScope, which supplies the seconds per interval until it closes.
 * Scopes are therefore kept in small blocks, and the checks that follow them run with no beat set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Gameplay/Core/Angle.h"
#include "Gameplay/Core/GameplayMetrics.h"
#include "Gameplay/Core/GameplayUtility.h"
#include "Gameplay/PlayFieldFixture.h"

using Moltrask::Angle;
using namespace Zarnith;

TEST(Angle, Operations)
{
    struct Case
    {
        const char* name;
        float actual;
        float expected;
    };
    // Differences run from the first angle to the second and wrap into [-180, 180): 350 to 10 is
    // +20, and the half turn from 0 to 180 comes out as -180. FromPosition is not brought into [0,
    // 360), so (-1, -1) gives -135 rather than 225. Chords are those of a unit circle, 2 sin(angle
    // / 2), so 60 degrees gives 1.
    const Case cases[] = {
        {"Normalized(-90)", Angle(-90).Normalized(), 270.0f},
        {"Normalized(720)", Angle(720).Normalized(), 0.0f},
        {"Normalized(-720)", Angle(-720).Normalized(), 0.0f},
        {"SSD(350, 10)", Angle::SmallestSignedDifference(350, 10), 20.0f},
        {"SSD(10, 350)", Angle::SmallestSignedDifference(10, 350), -20.0f},
        {"SSD(0, 180)", Angle::SmallestSignedDifference(0, 180), -180.0f},
        {"SSD(30, 390)", Angle::SmallestSignedDifference(30, 390), 0.0f},
        {"SSD(0, 360)", Angle::SmallestSignedDifference(0, 360), 0.0f},
        {"SSD(45, 0)", Angle::SmallestSignedDifference(45, 0), -45.0f},
        {"SmallestArc(10, 350)", Angle::SmallestArc(10, 350), 20.0f},
        {"SmallestArc(-90, 90)", Angle::SmallestArc(-90, 90), 180.0f},
        {"GreatestArc(10, 350)", Angle::GreatestArc(10, 350), 340.0f},
        {"MakeBiggerThan(-30, 0)", Angle(-30).MakeBiggerThan(0), 330.0f},
        {"MakeSmallerThan(400, 360)", Angle(400).MakeSmallerThan(360), 40.0f},
        {"InRange(10, 0, 360)", Angle(10).InRange(0, 360), 10.0f},
        {"FromPosition(0, 1)", Angle::FromPosition({0, 1}), 90.0f},
        {"FromPosition(-1, 0)", Angle::FromPosition({-1, 0}), 180.0f},
        {"FromPosition(-1, -1)", Angle::FromPosition({-1, -1}), -135.0f},
        {"FromChordLenth(sqrt 2)", Angle::FromChordLenth(std::sqrt(2.0f)), 90.0f},
        {"ChordLenth(60)", Angle(60).ChordLenth(), 1.0f},
        {"Radian(180)", Angle(180).Radian(), 3.1415926f},
    };
    // NaN is near nothing, not even itself, so results that should be NaN cannot be rows of this
    // table and are checked with IsNaN below.
    for (const Case& c : cases)
        EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.name;

    // A window narrower than a turn that the value cannot reach gives NaN.
    EXPECT_TRUE(Angle(-200).InRange(0, 100).IsNaN());
    EXPECT_TRUE(Angle::NaN.IsNaN());

    const Engine::Vector2 p = Angle::ToPosition(Angle(90), 2);
    // A quarter turn in radians has no exact float value, so x may keep a tiny remainder. That
    // needs an absolute tolerance, as EXPECT_FLOAT_EQ counts in float steps, which are minute
    // around zero.
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);

    Angle fromRadians;
    fromRadians.SetRadian(3.1415927f);
    EXPECT_NEAR(fromRadians.Degrees(), 180.0f, 1e-4f);
}

TEST(Angle, ApproximateEqualityWithoutNormalisation)
{
    EXPECT_FALSE(Angle(0) == Angle(360));
    // 1.0000001f is the very next float after 1, a difference that equality must absorb; 1000.01
    // is over a hundred float steps from 1000 and must stay different.
    EXPECT_TRUE(Angle(1) == Angle(1.0000001f));
    EXPECT_TRUE(Angle(0) == Angle(0));
    EXPECT_TRUE(Angle(1000) != Angle(1000.01f));
    EXPECT_FALSE(Angle::NaN == Angle::NaN);
    EXPECT_EQ(Angle(370).Degrees(), 370.0f); // stored as given
    EXPECT_EQ(Angle(12.5f).ToString(), "12.5");
}

TEST(GameplayMetrics, ValuesForTheSceneSizes)
{
    for (float seconds : {0.5f, 0.25f, 1.0f})
    {
        TestSupport::GameplayScope gameplay(seconds);
        EXPECT_EQ(GameplayMetrics::EnemiesIntervalsLifetime(), 5) << seconds;
        // The way from spawn to death takes five intervals, so the speed is a fixed 1.0606601
        // units per beat over the beat's length: 2.1213 at 0.5 s, 4.2426 at 0.25 s.
        EXPECT_FLOAT_EQ(GameplayMetrics::EnemySpeed(), 1.0606601f / seconds);
        EXPECT_FLOAT_EQ(GameplayMetrics::SpawnToDeathDuration(), 5.0f * seconds);
    }
    // The scopes have closed, so these lengths must come out without any beat.
    EXPECT_FLOAT_EQ(GameplayMetrics::EnemyDiagonal(), 1.0606601f);
    EXPECT_FLOAT_EQ(GameplayMetrics::EnemyHalfDiagonal(), 0.5303301f);
    EXPECT_FLOAT_EQ(GameplayMetrics::VisibilityDistance(), 5.833631f);
    EXPECT_FLOAT_EQ(GameplayMetrics::EnemiesMinimumDistance(), 1.0606601f);
    EXPECT_FLOAT_EQ(GameplayMetrics::DeathToOriginDistance(), 1.7803301f);
    EXPECT_FLOAT_EQ(GameplayMetrics::SpawnToOriginDistance(), 7.083631f);
    EXPECT_FLOAT_EQ(GameplayMetrics::SpawnX(), 5.0088835f);
    EXPECT_FLOAT_EQ(GameplayMetrics::DeathX(), 1.2588835f);
    // Spawn less death distance, 7.083631 - 1.7803301, which is also five times the minimum
    // distance: enemies a beat apart on one diagonal are exactly that far from each other.
    EXPECT_FLOAT_EQ(GameplayMetrics::SpawnToDeathDistance(), 5.3033009f);

    const float x = GameplayMetrics::SpawnX();
    const struct
    {
        SpawnLocation location;
        Engine::Vector2 corner;
    } corners[] = {{SpawnLocation::TopLeft, {-x, x}},
                   {SpawnLocation::TopRight, {x, x}},
                   {SpawnLocation::BottomLeft, {-x, -x}},
                   {SpawnLocation::BottomRight, {x, -x}}};
    for (const auto& c : corners)
        EXPECT_EQ(GameplayMetrics::GetSpawnPosition(c.location), c.corner) << static_cast<int>(c.location);
}

TEST(GameplayUtility, BeatGrid)
{
    {
        TestSupport::GameplayScope gameplay(0.5f);
        // Positions start two intervals in, at (index + 2) * 0.5: index 0 gives 1.0 and index 3
        // gives 2.5.
        EXPECT_FLOAT_EQ(GameplayUtility::GetTimePosition(0), 1.0f);
        EXPECT_FLOAT_EQ(GameplayUtility::GetTimePosition(3), 2.5f);
        EXPECT_FLOAT_EQ(GameplayUtility::GetNextIntervalTime(1.0f), 1.5f); // strictly after a grid time
        EXPECT_FLOAT_EQ(GameplayUtility::GetNextIntervalTime(1.25f), 1.5f);
        EXPECT_FLOAT_EQ(GameplayUtility::GetNextIntervalTime(0.0f), 0.5f);
    }
    // With the scope above closed there is no beat to read, which must throw rather than return a
    // stale one.
    EXPECT_THROW(GameplayUtility::SecondsPerInterval(), std::logic_error);
}
