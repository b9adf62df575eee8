/*
 * Checks how rectangles are placed from anchors, pivot, position and size, and how the canvas
 * scales them to the window. The fixture works on bare rect transforms in a scene without a
 * canvas, all below one parent of known size and position, and compares world rectangles. Changes
 * to a parent are read back through its children straight away, with no frame in between. The
 * canvas test builds a full UI scene for each window size instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/UiTestScene.h"

using namespace Engine;

namespace
{
struct PlacementCase
{
    const char* name;
    // Anchors and pivot are fractions, of the parent and of the rectangle itself, with (0, 0) at
    // the bottom left. The position is the offset of the pivot from the anchors, and the size is
    // added to the span between them.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect world; // expected, with the parent 400 x 200 centred on (1000, 500)
};

// The factory gives the object a RectTransform as its transform from the start, which the
// GetTransformAs calls rely on. A null parent makes it a root.
GameObject& MakeRectObject(Scene& scene, const char* name, Transform* parent)
{
    return scene.CreateObjectWith(name, parent, [](GameObject& o) { return std::make_unique<RectTransform>(o); });
}

class RectTransformTest : public ::testing::Test
{
protected:
    RectTransformTest()
        : scene(driver.App().GetSceneManager().CreateScene("Rects")),
          parent(MakeRectObject(scene, "Parent", nullptr).GetTransformAs<RectTransform>())
    {
        parent.SetSizeDelta({400, 200});
        parent.SetLocalPosition({1000, 500, 0});
    }
    RectTransform& Child(RectTransform& of) { return MakeRectObject(scene, "Child", &of).GetTransformAs<RectTransform>(); }

    // Keep this order: members are initialised as declared, the scene comes from the driver and
    // the parent is created in the scene.
    TestSupport::FrameDriver driver;
    Scene& scene;
    RectTransform& parent;
};

void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}
} // namespace

TEST_F(RectTransformTest, AnchorsPivotsAndSizeDeltaPlaceTheRectangle)
{
    // The parent covers x 800 to 1200 and y 400 to 600. In the first case the pivot is at (1010,
    // 520), and half of 50 x 40 off gives (985, 500). With partial anchors the span is 900 to 1100
    // by 400 to 500, moved up by 10.
    const PlacementCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {985, 500, 50, 40}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 40}, {805, 555, 50, 40}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 50}, {1150, 400, 50, 50}},
        {"pivot off the anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {50, 50}, {1000, 500, 50, 50}},
        {"stretch with shrink", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {810, 405, 380, 190}},
        {"horizontal band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, 30}, {800, 500, 400, 30}},
        {"partial anchors", {0.25f, 0}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {0, 0}, {900, 410, 200, 100}},
    };
    for (const PlacementCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        RectTransform& child = Child(parent);
        child.Place(c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        ExpectRect(child.WorldRect(), c.world);
        EXPECT_TRUE(child.ContainsWorldPoint(Vector2{c.world.x + c.world.width / 2, c.world.y + c.world.height / 2}));
        EXPECT_FALSE(child.ContainsWorldPoint(Vector2{c.world.XMax() + 1, c.world.YMax() + 1}));
    }
}

TEST_F(RectTransformTest, StretchInsetsFromEachEdge)
{
    RectTransform& child = Child(parent);
    child.SetPivot({0, 1});
    child.Stretch({10, 20}, {30, 40}); // left, bottom, right, top
    // From the parent's edges this gives 800 + 10 and 400 + 20, with a size of 400 - 10 - 30 by
    // 200 - 20 - 40. The pivot in a corner shows that the insets hold without a centred one.
    ExpectRect(child.WorldRect(), {810, 420, 360, 140});
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParents)
{
    RectTransform& middle = Child(parent);
    middle.Stretch({20, 20}, {20, 20});
    RectTransform& inner = Child(middle);
    inner.Place({1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10}); // the middle's top-right corner
    // The middle ends at (1180, 580), and the inner one hangs 10 x 10 inwards from there.
    ExpectRect(inner.WorldRect(), {1170, 570, 10, 10});

    // The parent now covers 700 to 1300 by 300 to 700. The middle keeps its insets of 20, and the
    // inner one follows its new corner at (1280, 680).
    parent.SetSizeDelta({600, 400}); // grows about its centre
    ExpectRect(middle.WorldRect(), {720, 320, 560, 360});
    ExpectRect(inner.WorldRect(), {1270, 670, 10, 10});

    parent.SetPivot({0, 0}); // the root stays put, so its rectangle now starts at its position
    // The parent now spans 1000 to 1600 by 500 to 900, which moves the children by (300, 200).
    ExpectRect(inner.WorldRect(), {1570, 870, 10, 10});

    parent.SetLocalPosition({0, 0, 0});
    ExpectRect(inner.WorldRect(), {570, 370, 10, 10});
}

TEST_F(RectTransformTest, DirectMovesSurviveLaterLayout)
{
    RectTransform& child = Child(parent);
    child.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20});
    // With centred anchors and pivots the local and the anchored position are the same numbers, so
    // the move must show up in both and outlast the parent's new size.
    child.SetLocalPosition({30, 40, 0}); // as a tween would
    EXPECT_EQ(child.AnchoredPosition(), (Vector2{30, 40}));
    parent.SetSizeDelta({800, 800});
    EXPECT_EQ(child.LocalPosition().XY(), (Vector2{30, 40}));
}

TEST(CanvasScaling, FitsTheReferenceResolutionIntoTheWindow)
{
    struct Case
    {
        int width, height;
        float scale;
        Vector2 canvasSize;
    };
    // The scale is the smaller of width / 1080 and height / 1920, and the canvas is the window
    // divided by it. A 1080 x 1080 window gives 1080 / 1920 = 0.5625 and a canvas of 1920 x 1920,
    // wider than the reference rather than cut off.
    const Case cases[] = {{1080, 1920, 1.0f, {1080, 1920}},
                          {540, 960, 0.5f, {1080, 1920}},
                          {1080, 1080, 0.5625f, {1920, 1920}},
                          {2160, 1920, 1.0f, {2160, 1920}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        TestSupport::UiTestScene ui;
        ui.Driver().App().SetScreenSize(c.width, c.height);
        RectTransform& box = UiFactory::CreateRect(ui.Scene(), "Box", ui.Root(), {100, 100});
        // Screen y runs downwards, so a box in the canvas's top-left corner must start at (0, 0)
        // in pixels whatever the scale.
        box.Place({0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100});
        ui.Driver().Frame();
        EXPECT_FLOAT_EQ(ui.Canvas().ScaleFactor(), c.scale);
        EXPECT_EQ(ui.Root().Size(), c.canvasSize);
        const Rect screen = ui.Canvas().ScreenRect(box);
        ExpectRect(screen, {0, 0, 100 * c.scale, 100 * c.scale});
        const Vector2 back = ui.Canvas().ScreenToCanvas(ui.Canvas().CanvasToScreen({12, 34}));
        EXPECT_NEAR(back.x, 12, 1e-3);
        EXPECT_NEAR(back.y, 34, 1e-3);
    }
}
