#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Physics/PolygonCollider2D.h"
#include "Platform/Engine/Scene.h"
#include "Support/FrameDriver.h"

using namespace Engine;

TEST(PolygonCollider2D, PointInPolygon)
{
    // A concave "L": the notch at the top right is outside.
    const PolygonCollider2D::Path l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const struct
    {
        Vector2 point;
        bool inside;
    } cases[] = {{{0.5f, 0.5f}, true}, {{1.5f, 0.5f}, true}, {{0.5f, 1.5f}, true}, {{1.5f, 1.5f}, false},
                 {{2, 0.5f}, true} /* on an edge */, {{0, 0}, true} /* a vertex */, {{-0.1f, 1}, false},
                 {{3, 3}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(PolygonCollider2D::Contains(l, c.point), c.inside) << c.point.x << ", " << c.point.y;
    EXPECT_FALSE(PolygonCollider2D::Contains({{0, 0}, {1, 1}}, {0.5f, 0.5f})); // not a polygon
}

TEST(PolygonCollider2D, OverlapsInWorldSpace)
{
    TestSupport::FrameDriver driver;
    Scene& scene = driver.App().GetSceneManager().CreateScene("Physics");
    auto& a = scene.CreateObject("A").AddComponent<PolygonCollider2D>();
    auto& b = scene.CreateObject("B").AddComponent<PolygonCollider2D>();
    const PolygonCollider2D::Path square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    a.SetPath(0, square);
    b.SetPath(0, {{-0.25f, -0.25f}, {0.25f, -0.25f}, {0.25f, 0.25f}, {-0.25f, 0.25f}});
    EXPECT_TRUE(a.Overlaps(b)); // b lies wholly inside a: no edges cross
    EXPECT_TRUE(b.Overlaps(a));

    b.GetTransform().SetPosition({1.2f, 0, 0}); // edges cross
    EXPECT_TRUE(a.Overlaps(b));
    b.GetTransform().SetPosition({3, 0, 0});
    EXPECT_FALSE(a.Overlaps(b));

    // Rotated 45 degrees, the square's corner reaches sqrt(2) along the x axis.
    a.GetTransform().SetLocalEulerZ(45);
    EXPECT_TRUE(a.OverlapPoint({1.3f, 0}));
    a.GetTransform().SetLocalEulerZ(0);
    EXPECT_FALSE(a.OverlapPoint({1.3f, 0}));
    a.GetTransform().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(a.OverlapPoint({1.9f, 1.9f}));

    EXPECT_THROW(a.SetPath(-1, square), std::invalid_argument);
}
