/*
 * Builds circular sectors as polygons and checks their points, their hit area and their reaction
 * to settings. A change to a setting shows in the path at once, with no separate rebuild call, and
 * a manager passes one radius on to its colliders.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Gameplay/Enemies/CircularSectorCollider2D.h"
#include "Gameplay/Enemies/SectorsColliderManager.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Physics/PolygonCollider2D.h"
#include "Platform/Engine/Scene.h"
#include "Support/FrameDriver.h"

using namespace Zarnith;

TEST(CircularSectorCollider2D, BuildsAQuarterDiscSector)
{
    TestSupport::FrameDriver driver;
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Sectors");
    auto& sector = scene.CreateObject("Sector").AddComponent<CircularSectorCollider2D>();
    sector.SetSides(3);
    sector.SetOffset(90);
    sector.SetRadius(2);
    const Engine::PolygonCollider2D::Path& path = sector.Collider().GetPath(0);
    ASSERT_EQ(path.size(), 5u); // sides + 1 arc points and the origin
    for (int i = 0; i <= 3; ++i)
    {
        // Three sides divide the quarter into steps of 30 degrees, so the points lie at 90, 120,
        // 150 and 180 degrees.
        const float radians = (90.0f + 30.0f * static_cast<float>(i)) * Engine::Mathf::kDeg2Rad;
        EXPECT_NEAR(path[static_cast<std::size_t>(i)].x, 2 * std::cos(radians), 1e-5f) << i;
        EXPECT_NEAR(path[static_cast<std::size_t>(i)].y, 2 * std::sin(radians), 1e-5f) << i;
    }
    EXPECT_EQ(path.back(), Engine::Vector2(0, 0));
    EXPECT_TRUE(sector.Collider().OverlapPoint({-1, 1}));  // inside the top-left quarter
    EXPECT_FALSE(sector.Collider().OverlapPoint({1, 1})); // another quarter
    // In the right quarter but about 2.69 from the origin, so beyond the radius of 2.
    EXPECT_FALSE(sector.Collider().OverlapPoint({-1.9f, 1.9f}));

    Engine::LogCapture log;
    // Zero sides are raised to one with a warning. One side needs two arc points, which with the
    // origin make a triangle.
    sector.SetSides(0);
    EXPECT_EQ(sector.Sides(), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_EQ(sector.Collider().GetPath(0).size(), 3u);

    auto& other = scene.CreateObject("Other").AddComponent<CircularSectorCollider2D>();
    auto& manager = scene.CreateObject("Manager").AddComponent<SectorsColliderManager>();
    manager.SetColliders({&sector, &other});
    manager.SetRadius(5);
    EXPECT_EQ(sector.Radius(), 5.0f);
    EXPECT_EQ(other.Radius(), 5.0f);
    // Without an offset the arc begins on the positive x axis, so the first point is (5, 0).
    EXPECT_NEAR(other.Collider().GetPath(0).front().x, 5.0f, 1e-5f);
}
