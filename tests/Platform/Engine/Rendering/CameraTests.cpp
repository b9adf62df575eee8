/*
 * Checks how Camera maps world, viewport and screen coordinates onto each other and which camera
 * counts as the main one. World and viewport y run upwards while screen y runs down from the top,
 * so the expected values flip y between them. The screen size belongs to the application and is
 * set before a conversion is checked.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Scene.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
struct ViewportCase
{
    int screenWidth, screenHeight;
    // Fractions of the window with the origin at the bottom left; the expected pixels start at the
    // top left.
    Rect viewport;
    Rect expectedPixels;
};

class CameraTest : public ::testing::Test
{
protected:
    Camera& MakeCamera(float size = 5.0f)
    {
        // A new scene for each call, so two cameras from here live in different scenes.
        Scene& scene = m_driver.App().GetSceneManager().CreateScene("Cameras");
        Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
        camera.SetOrthographicSize(size);
        return camera;
    }
    TestSupport::FrameDriver m_driver;
};

void ExpectNear(Vector2 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}
} // namespace

TEST_F(CameraTest, ViewportMapsToWindowPixelsWithBarsOutside)
{
    const ViewportCase cases[] = {
        {1080, 1920, {0, 0, 1, 1}, {0, 0, 1080, 1920}},
        {1920, 1080, {0.125f, 0, 0.75f, 1}, {240, 0, 1440, 1080}}, // bars left and right
        {1080, 1920, {0, 0.125f, 1, 0.75f}, {0, 240, 1080, 1440}}, // bars above and below
        {1000, 1000, {0, 0.5f, 1, 0.5f}, {0, 0, 1000, 500}},       // upper half: y of the viewport is up
    };
    Camera& camera = MakeCamera();
    for (const ViewportCase& c : cases)
    {
        m_driver.App().SetScreenSize(c.screenWidth, c.screenHeight);
        camera.SetViewportRect(c.viewport);
        EXPECT_EQ(camera.PixelRect(), c.expectedPixels) << c.screenWidth << "x" << c.screenHeight;
    }
}

TEST_F(CameraTest, WorldScreenAndViewportConversionsAgree)
{
    m_driver.App().SetScreenSize(1080, 1920);
    Camera& camera = MakeCamera(8.0f);
    camera.GetTransform().SetPosition({1.0f, 2.0f, -10.0f});

    // Portrait 9:16 with half-height 8: half-width 4.5.
    ExpectNear(camera.WorldToScreenPoint({1.0f, 2.0f}), {540, 960});
    ExpectNear(camera.WorldToScreenPoint({-3.5f, 10.0f}), {0, 0});       // top-left corner
    ExpectNear(camera.WorldToScreenPoint({5.5f, -6.0f}), {1080, 1920}); // bottom-right
    ExpectNear(camera.WorldToViewportPoint({5.5f, 10.0f}), {1, 1});
    // 1920 px over a height of 2 * 8 units.
    EXPECT_NEAR(camera.PixelsPerUnit(), 120.0f, 1e-3f);

    // x = 1 + (270 - 540) / 120 = -1.25 and y = 2 + (960 - 480) / 120 = 6.
    const Vector3 back = camera.ScreenToWorldPoint({270, 480});
    ExpectNear(back.XY(), {-1.25f, 6.0f});
    ExpectNear(camera.WorldToScreenMatrix().Apply({-1.25f, 6.0f}), {270, 480});

    // A letterboxed viewport maps the same world range into the smaller pixel rectangle.
    camera.SetViewportRect({0, 0.25f, 1, 0.5f});
    // The viewport is 1080 x 960 px, hence 9:8. Its top lies at 1920 * (1 - 0.75) = 480, where the
    // view's upper edge, y = 2 + 8, must land.
    camera.SetAspect(9.0f / 8.0f);
    ExpectNear(camera.WorldToScreenPoint({1.0f, 10.0f}), {540, 480});
    ExpectNear(camera.ScreenToViewportPoint({1080, 480}), {1, 1});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCamera)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera();
    Camera& second = MakeCamera();
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
}
