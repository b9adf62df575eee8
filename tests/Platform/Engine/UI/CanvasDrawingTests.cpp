/*
 * Checks what a canvas hands to the renderer, by reading the vertices and commands of the last
 * render list. The fixture builds a small interface, steps one frame and returns that list, and
 * the tests compare it with positions worked out in window pixels. They cover drawing order,
 * partial fill, group alpha, clipping by a scroll view and sprites stretched to a rectangle. The
 * last test warms up a scrolling view and then requires further frames to run without allocating.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Support/AllocationCounter.h"
#include "Platform/Engine/UI/UiTestScene.h"

using namespace Engine;

namespace
{
// The window is half the reference size, so one canvas unit is half a pixel.
class CanvasDrawingTest : public ::testing::Test
{
protected:
    CanvasDrawingTest() { ui.Driver().App().SetScreenSize(540, 960); }
    const RenderList& Draw()
    {
        ui.Driver().Frame();
        return ui.Driver().App().GetService<Renderer>().LastList();
    }
    // The bounds in window pixels of the vertices a command draws.
    static Rect CommandBounds(const RenderList& list, const DrawCommand& command)
    {
        // The limits start out reversed so that the first vertex replaces them both. A command
        // without indices would keep them and give a negative size.
        Vector2 min{1e9f, 1e9f};
        Vector2 max{-1e9f, -1e9f};
        for (std::uint32_t i = 0; i < command.indexCount; ++i)
        {
            // Indices count from the command's own first vertex, so that offset has to be added
            // before the lookup.
            const Vector2 p = list.Vertices()[command.firstVertex + list.Indices()[command.firstIndex + i]].position;
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    // Sizes and positions are in canvas units. A new box comes last among its siblings and is
    // therefore drawn over the earlier ones.
    UiImage& Box(RectTransform& parent, Vector2 anchoredPosition, Vector2 size, const Color& color)
    {
        UiImage& image = UiFactory::CreateImage(ui.Scene(), "Box", parent, size, color);
        image.GetRectTransform().SetAnchoredPosition(anchoredPosition);
        return image;
    }

    TestSupport::UiTestScene ui;
};
} // namespace

TEST_F(CanvasDrawingTest, ImagesDrawInHierarchyOrderWithFillAndGroupAlpha)
{
    UiImage& back = Box(ui.Root(), {0, 0}, {400, 200}, Color(1, 0, 0, 1));
    UiImage& bar = Box(ui.Root(), {0, 0}, {400, 200}, Color(0, 0, 1, 1));
    bar.SetFillAmount(0.25f);
    bar.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    back.GetTransform().SetAsLastSibling(); // now drawn after the bar, on top of it

    const RenderList& list = Draw();
    // Two quads of four vertices: the bar's come first, since back was moved behind it in the
    // sibling order.
    ASSERT_EQ(list.Vertices().size(), 8u);
    // Canvas (540 ± 200, 960 ± 100) is window (270 ± 100, 480 ± 50), y down.
    const auto& vertices = list.Vertices();
    // Half of 255 is 127.5, which is rounded up to 128. The group's alpha changes only the alpha
    // of the vertex, not its blue.
    EXPECT_EQ(vertices[0].color, (Color32{0, 0, 255, 128}));
    EXPECT_EQ(vertices[0].position, (Vector2{170, 530}));
    // The bar is 200 pixels wide and starts at x = 170, so a fill of 0.25 ends it at 170 + 50 =
    // 220.
    EXPECT_EQ(vertices[2].position, (Vector2{220, 430})); // a quarter of the width
    EXPECT_EQ(vertices[4].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(vertices[6].position, (Vector2{370, 430}));

    bar.GetGameObject().GetComponent<CanvasGroup>()->SetAlpha(0.0f); // invisible: not drawn at all
    back.SetEnabled(false);
    EXPECT_TRUE(Draw().Vertices().empty());
}

TEST_F(CanvasDrawingTest, ScrollContentIsClippedToItsView)
{
    UiImage& view = Box(ui.Root(), {0, 0}, {400, 400}, Color::Black());
    RectTransform& content = UiFactory::CreateRect(ui.Scene(), "Content", view.GetRectTransform(), {400, 1000});
    // Hangs the content from the top edge of the view at the view's full width. At 1000 units high
    // in a view of 400, much of it lies outside.
    content.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    Box(content, {0, 0}, {400, 1000}, Color::White());
    view.GetGameObject().AddComponent<ScrollRect>().SetContent(&content);
    Box(ui.Root(), {0, 0}, {10, 10}, Color::White()); // after the view: not clipped

    const RenderList& list = Draw();
    // The view, its content and the last box take one command each, because the clip differs
    // between neighbours.
    ASSERT_EQ(list.Commands().size(), 3u);
    EXPECT_TRUE(list.Commands()[0].clip.IsNone());
    // The view's 400 units are 200 pixels around the window's centre at (270, 480), so the clip
    // starts at (170, 380).
    EXPECT_EQ(list.Commands()[1].clip, (ClipRect{170, 380, 200, 200}));
    EXPECT_EQ(CommandBounds(list, list.Commands()[1]).height, 500.0f); // drawn whole, shown clipped
    EXPECT_TRUE(list.Commands()[2].clip.IsNone());
}

TEST_F(CanvasDrawingTest, SpriteIsStretchedOverTheRectangle)
{
    SpriteShape shape;
    shape.kind = ShapeKind::RoundedRect;
    // The sprite is wider than it is high and the image is the reverse, so keeping the proportions
    // would fail the bounds below. The 200 by 400 units become 100 by 200 pixels.
    shape.size = {2, 1};
    shape.color = Color(0, 1, 0, 1);
    UiImage& image = Box(ui.Root(), {0, 0}, {200, 400}, Color::White());
    image.SetSprite(std::make_shared<Sprite>(std::vector<SpriteShape>{shape}));
    const RenderList& list = Draw();
    ASSERT_EQ(list.Commands().size(), 1u);
    const Rect bounds = CommandBounds(list, list.Commands()[0]);
    EXPECT_NEAR(bounds.x, 220, 1e-3);
    EXPECT_NEAR(bounds.y, 380, 1e-3);
    EXPECT_NEAR(bounds.width, 100, 1e-3);
    EXPECT_NEAR(bounds.height, 200, 1e-3);
    // The image is white, which leaves the sprite's own green unchanged.
    EXPECT_EQ(list.Vertices()[0].color, (Color32{0, 255, 0, 255}));
}

TEST_F(CanvasDrawingTest, AWarmCanvasFrameDoesNotAllocate)
{
    UiImage& view = Box(ui.Root(), {0, 0}, {400, 400}, Color::Black());
    RectTransform& content = UiFactory::CreateRect(ui.Scene(), "Content", view.GetRectTransform(), {400, 1000});
    // Twenty rows at 50 units apart cover the content's height of 1000, so the view has something
    // to scroll and to clip.
    for (int i = 0; i < 20; ++i)
        Box(content, {0, i * 50.0f}, {300, 40}, Color::White());
    view.GetGameObject().AddComponent<ScrollRect>().SetContent(&content);
    for (int i = 0; i < 2; ++i) // the first inputs grow the input's two queues once
    {
        ui.Input().QueueWheel(-1);
        ui.Driver().Frames(2);
    }
    TestSupport::AllocationScope scope;
    // Queued inside the scope, so taking in the input and scrolling are measured along with the
    // drawing.
    ui.Input().QueueWheel(-1);
    ui.Driver().Frames(10);
    EXPECT_EQ(scope.Count(), 0u);
}
