/*
 * Runs whole engine frames over a small scene and reads back the render list that was drawn, so
 * sorting, transforms, colours and clipping are checked as the vertices and commands they end up
 * as. The fixture builds a 100 by 200 screen with one camera; each test adds squares, changes
 * them, calls Frame() and only then reads LastList(), since changes show only in the next frame's
 * list. The last test drives a RenderList by hand, without a scene, to pin down how it splits its
 * commands.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
// A 2 by 2 square around the origin. The corner radius keeps its default, which gives a plain quad
// of four vertices; the vertex counts and offsets in the tests below rely on that.
std::shared_ptr<const Sprite> Square(const Color& color)
{
    SpriteShape shape;
    shape.kind = ShapeKind::RoundedRect;
    shape.size = {2, 2};
    shape.color = color;
    return std::make_shared<Sprite>(std::vector<SpriteShape>{shape});
}

class RendererTest : public ::testing::Test
{
protected:
    RendererTest()
    {
        // With 200 pixels of height and an orthographic size of 10 (half the height in units), 20
        // units fill the screen: 10 pixels a unit, and the world origin lands at pixel (50, 100).
        m_driver.App().SetScreenSize(100, 200);
        m_camera = &m_scene.CreateObject("Camera").AddComponent<Camera>();
        m_camera->SetOrthographicSize(10.0f); // 10 px per unit
    }
    SpriteRenderer& AddSquare(const char* name, const Color& color, Vector3 position)
    {
        GameObject& object = m_scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<SpriteRenderer>(Square(color));
    }
    Renderer& GetRenderer() { return m_driver.App().GetService<Renderer>(); }

    TestSupport::FrameDriver m_driver;
    // Initialised from m_driver, so it must stay declared after it: members are built in the order
    // of declaration.
    Scene& m_scene = m_driver.App().GetSceneManager().CreateScene("Drawing");
    Camera* m_camera = nullptr;
};
} // namespace

// The squares are created in an order other than the expected one. "late" is registered first but
// has order 5, so it comes after the two with order 0, and "top layer" has the default order yet
// comes last, because the layer is compared before the order.
TEST_F(RendererTest, DrawsInLayerThenOrderThenRegistrationOrder)
{
    AddSquare("late", Color(1, 0, 0), {}).SetSortingOrder(5);
    AddSquare("first", Color(0, 1, 0), {});
    AddSquare("second", Color(0, 0, 1), {});
    AddSquare("top layer", Color(1, 1, 1), {}).SetSortingLayer(1);
    m_driver.Frame();

    const RenderList& list = GetRenderer().LastList();
    // Background quad, then one square (4 vertices) per renderer, in drawing order.
    ASSERT_EQ(list.Vertices().size(), 4u + 4u * 4u);
    // The first four vertices are the background's, so square 1, for example, starts at vertex 8.
    const auto colorOf = [&](int square) { return list.Vertices()[4 + 4 * square].color; };
    EXPECT_EQ(colorOf(0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(colorOf(1), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(colorOf(2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(colorOf(3), (Color32{255, 255, 255, 255}));
    ASSERT_EQ(list.Commands().size(), 1u); // one untextured run under the camera's clip
    EXPECT_EQ(list.Commands()[0].clip, (ClipRect{0, 0, 100, 200}));
}

TEST_F(RendererTest, SpriteFollowsPositionRotationScaleFlipAndTint)
{
    SpriteRenderer& renderer = AddSquare("square", Color(1, 1, 1), {1, 2, 0});
    renderer.GetTransform().SetLocalEulerZ(90.0f);
    renderer.GetTransform().SetLocalScale({2, 1, 1});
    renderer.SetColor(Color(1, 0, 0, 0.5f));
    m_driver.Frame();

    const RenderList& list = GetRenderer().LastList();
    ASSERT_EQ(list.Vertices().size(), 8u);
    // Local corner (-1, -1) scaled to (-2, -1), turned 90 degrees to (1, -2), moved to (2, 0):
    // screen (50 + 20, 100 - 0).
    const RenderVertex& corner = list.Vertices()[4];
    EXPECT_NEAR(corner.position.x, 70.0f, 1e-3f);
    EXPECT_NEAR(corner.position.y, 100.0f, 1e-3f);
    EXPECT_EQ(corner.color, (Color32{255, 0, 0, 128}));
    const Rect bounds = renderer.WorldBounds();
    // The 2 by 2 square is scaled to 4 by 2 and then turned upright, so its bounds are 2 wide and
    // 4 high.
    EXPECT_NEAR(bounds.width, 2.0f, 1e-4f);
    EXPECT_NEAR(bounds.height, 4.0f, 1e-4f);

    // The flip acts on the local corner before scale and rotation: (-1, -1) becomes (1, -1),
    // scaled (2, -1), turned (1, 2), moved (2, 4), which is pixel row 100 - 40.
    renderer.SetFlipX(true);
    m_driver.Frame();
    EXPECT_NEAR(GetRenderer().LastList().Vertices()[4].position.y, 60.0f, 1e-3f); // (1, -1) after the flip ends at (2, 4)
}

// Covers both ways of hiding: the component switched off and its whole object made inactive.
TEST_F(RendererTest, DisabledOrInactiveRenderersAreNotDrawn)
{
    SpriteRenderer& hidden = AddSquare("hidden", Color(1, 0, 0), {});
    AddSquare("inactive", Color(0, 1, 0), {}).GetGameObject().SetActive(false);
    hidden.SetEnabled(false);
    m_driver.Frame();
    EXPECT_EQ(GetRenderer().LastList().Vertices().size(), 4u); // only the camera background
}

TEST_F(RendererTest, LetterboxedCameraClipsToItsViewport)
{
    // A quarter of 200 pixels is left free above and below, so the viewport starts at row 50 and
    // is 100 high.
    m_camera->SetViewportRect({0, 0.25f, 1, 0.5f});
    m_camera->SetBackgroundColor(Color(0, 0, 1));
    GetRenderer().SetBarColor(Color(0.2f, 0.2f, 0.2f));
    AddSquare("square", Color(1, 0, 0), {});
    m_driver.Frame();
    const RenderList& list = GetRenderer().LastList();
    // The bars come from the list's clear colour (0.2 * 255 = 51), while the camera's own
    // background is a quad that starts at the viewport's corner.
    EXPECT_EQ(list.ClearColor(), (Color32{51, 51, 51, 255}));
    EXPECT_EQ(list.Commands()[0].clip, (ClipRect{0, 50, 100, 100}));
    EXPECT_EQ(list.Vertices()[0].position, (Vector2{0, 50}));
    EXPECT_EQ(list.Vertices()[0].color, (Color32{0, 0, 255, 255}));
}

TEST_F(RendererTest, WarmFramesDoNotAllocate)
{
    for (int i = 0; i < 50; ++i)
        AddSquare("square", Color(1, 1, 1), {static_cast<float>(i % 7), 0, 0}).SetSortingOrder(i % 3);
    // Buffers may still grow during these frames, so the counter starts only after them. Mixed
    // sorting orders make the sort part of what is measured.
    m_driver.Frames(3);
    TestSupport::AllocationScope scope;
    m_driver.Frames(10);
    EXPECT_EQ(scope.Count(), 0u);
}

TEST(RenderListTest, CommandsSplitOnTextureOrClipAndIndexFromTheirFirstVertex)
{
    RenderList list;
    list.Reset({1, 2, 3, 255});
    list.AddRect({0, 0, 10, 10}, {255, 0, 0, 255});
    list.AddRect({10, 0, 10, 10}, {0, 255, 0, 255}); // joins the first command
    list.AddTexturedQuad(7, {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}, {});
    list.SetClip({0, 0, 5, 5});
    list.AddRect({0, 0, 2, 2}, {0, 0, 255, 255});

    ASSERT_EQ(list.Commands().size(), 3u);
    const DrawCommand& flat = list.Commands()[0];
    EXPECT_EQ(flat.vertexCount, 8u);
    EXPECT_EQ(flat.indexCount, 12u);
    EXPECT_EQ(list.Indices()[flat.firstIndex + 6], 4); // second rect's first vertex, counted from the command
    const DrawCommand& textured = list.Commands()[1];
    EXPECT_EQ(textured.texture, 7u);
    // The flat command's two rectangles took vertices 0 to 7. Indices start again at 0 in each
    // command, so a reader has to add firstVertex to reach the right vertex.
    EXPECT_EQ(textured.firstVertex, 8u);
    EXPECT_EQ(list.Indices()[textured.firstIndex], 0);
    EXPECT_EQ(list.Vertices()[textured.firstVertex + 2].uv, (Vector2{1, 1}));
    const DrawCommand& clipped = list.Commands()[2];
    EXPECT_EQ(clipped.clip, (ClipRect{0, 0, 5, 5}));
    EXPECT_EQ(clipped.firstVertex, 12u);

    // Reset drops the clip along with the commands; otherwise the next frame would start inside
    // the last clip of this one.
    list.Reset({});
    EXPECT_TRUE(list.Commands().empty());
    EXPECT_TRUE(list.Clip().IsNone());
}
