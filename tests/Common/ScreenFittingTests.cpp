/*
 * Checks the components that fit cameras, images and followed objects to a screen or parent, by
 * comparing viewports, sizes and positions with hand-worked numbers. The fixture's frame driver
 * supplies the application, its screen size and a scene. The usual path is to set the screen, add
 * a component, change one setting and read the result from the camera, rect or transform it
 * drives. Components that fit on enable are often added to an inactive object, so that they can be
 * configured, or made to fail, at a chosen moment. The image fitter's arithmetic is tested without
 * a scene first, then through a real UI hierarchy.
 */
#include <gtest/gtest.h>

#include "Common/CameraFitter.h"
#include "Common/CameraSize.h"
#include "Common/CopyTransform.h"
#include "Common/ImageFitter.h"
#include "Common/Parented.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Platform/Engine/UI/UiTestScene.h"
#include "Support/FrameDriver.h"

using namespace Engine;
using Moltrask::CameraFitter;
using Moltrask::ScreenAspect;

namespace
{
class ScreenFittingTest : public ::testing::Test
{
protected:
    Scene& GetScene() { return m_scene; }
    void Screen(int width, int height) { m_driver.App().SetScreenSize(width, height); }

    TestSupport::FrameDriver m_driver;
    // Must stay declared after m_driver: members are initialised in declaration order, and this
    // initialiser asks the driver for its scene manager.
    Scene& m_scene = m_driver.App().GetSceneManager().CreateScene("Fitting");
};

// Viewports are fractions of the screen. The tolerance of 1e-4 covers expected values rounded to
// six decimals, and the label tells which table row or step failed.
void ExpectViewport(const Rect& actual, const Rect& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-4f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-4f) << what;
}
} // namespace

TEST_F(ScreenFittingTest, AspectTableHoldsTheStoredRatios)
{
    EXPECT_EQ(CameraFitter::kAspects.size(), 10u);
    // The enum value is the table index, so the order of ScreenAspect and of kAspects must change
    // together.
    EXPECT_EQ(CameraFitter::kAspects[static_cast<int>(ScreenAspect::Aspect2x3)], 0.666666f);
    EXPECT_EQ(CameraFitter::kAspects[static_cast<int>(ScreenAspect::Aspect16x9)], 1.777777f);
    EXPECT_EQ(CameraFitter::kAspects[static_cast<int>(ScreenAspect::Aspect4x3)], 1.333333f);
    EXPECT_EQ(CameraFitter::kAspects[static_cast<int>(ScreenAspect::Aspect5x8)], 0.625f);
}

TEST_F(ScreenFittingTest, FitterRestrictsTheViewportToTheAspect)
{
    // The wanted aspect is compared with the screen's, and the longer side is cut and centred. For
    // 3x4 on 1080x1920 the screen is 0.5625 wide per unit of height, so the height becomes 0.5625
    // / 0.75 = 0.75 and y is (1 - 0.75) / 2 = 0.125. A screen wider than the aspect loses width
    // instead, as in the 4x3 row.
    const struct
    {
        const char* name;
        int width, height;
        ScreenAspect aspect;
        Rect viewport;
    } cases[] = {
        {"portrait 9x16", 1080, 1920, ScreenAspect::Aspect9x16, {0, 0, 1, 1}},
        {"portrait 3x4", 1080, 1920, ScreenAspect::Aspect3x4, {0, 0.125f, 1, 0.75f}},
        {"portrait 16x9", 1080, 1920, ScreenAspect::Aspect16x9, {0, 0.341797f, 1, 0.316406f}},
        {"landscape 4x3", 1920, 1080, ScreenAspect::Aspect4x3, {0.125f, 0, 0.75f, 1}},
        {"tall phone 9x16", 1080, 2400, ScreenAspect::Aspect9x16, {0, 0.1f, 1, 0.8f}},
    };
    for (const auto& c : cases)
    {
        Screen(c.width, c.height);
        GameObject& object = GetScene().CreateObject(c.name);
        Camera& camera = object.AddComponent<Camera>();
        CameraFitter& fitter = object.AddComponent<CameraFitter>();
        object.SetActive(false);
        // Starts from an aspect other than the one under test, since setting the current aspect
        // again is ignored and the later call would then prove nothing.
        fitter.SetAspect(c.aspect == ScreenAspect::Aspect9x16 ? ScreenAspect::Aspect3x2 : ScreenAspect::Aspect9x16);
        object.SetActive(true); // fits on enable
        fitter.SetAspect(c.aspect);
        ExpectViewport(camera.ViewportRect(), c.viewport, c.name);
        // The camera's aspect follows the fitted viewport, not the whole screen.
        EXPECT_FLOAT_EQ(camera.Aspect(), CameraFitter::kAspects[static_cast<int>(c.aspect)]) << c.name;
    }
}

TEST_F(ScreenFittingTest, SettingTheSameAspectDoesNothingAndBadResolutionsAreRefused)
{
    Screen(1080, 1920);
    GameObject& object = GetScene().CreateObject("Camera");
    Camera& camera = object.AddComponent<Camera>();
    CameraFitter& fitter = object.AddComponent<CameraFitter>();
    fitter.SetAspect(ScreenAspect::Aspect3x4);

    // This rect matches no fit, so it serves as a marker: if it survives, no refit took place.
    camera.SetViewportRect({0.1f, 0.2f, 0.3f, 0.4f}); // moved by hand
    fitter.SetAspect(ScreenAspect::Aspect3x4);
    EXPECT_EQ(camera.ViewportRect(), (Rect{0.1f, 0.2f, 0.3f, 0.4f}));

    // Capturing starts here so that the count below covers just the four refused calls, one
    // warning for each.
    LogCapture log;
    fitter.UseResolution(1920.0f, 0.0f);
    fitter.UseResolution(-1.0f);
    fitter.UseResolution(0.0f);
    // A value outside the enum has no table entry, so it has to be refused before it is used as an
    // index.
    fitter.UseResolution(static_cast<ScreenAspect>(42));
    EXPECT_EQ(camera.ViewportRect(), (Rect{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Invalid resolution 1920x0: width and height must not be zero"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Invalid aspect -1: it must be strictly positive"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Invalid aspect 0: it must be strictly positive"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Unknown screen aspect 42"));
    EXPECT_EQ(log.Count(LogType::Warning), 4u);

    // A valid resolution still works after the refusals; its aspect equals the screen's, so the
    // whole screen is used.
    fitter.UseResolution(1080.0f, 1920.0f);
    ExpectViewport(camera.ViewportRect(), {0, 0, 1, 1}, "1080x1920");

    // A resized window is fitted again while the fitter is enabled, and not after.
    fitter.SetAspect(ScreenAspect::Aspect9x16);
    // The same 9x16 aspect on a landscape screen gives a width of 0.5625 / 1.777778 = 0.316406,
    // centred at x = 0.341797.
    Screen(1920, 1080);
    ExpectViewport(camera.ViewportRect(), {0.341797f, 0, 0.316406f, 1}, "resized to landscape");
    fitter.SetEnabled(false);
    Screen(1080, 1920);
    ExpectViewport(camera.ViewportRect(), {0.341797f, 0, 0.316406f, 1}, "resized while disabled");
}

TEST_F(ScreenFittingTest, FitterWithoutCameraThrows)
{
    GameObject& object = GetScene().CreateObject("No camera");
    // Keeps the fit on enable from running, so the exception comes from the call inside the try
    // block.
    object.SetActive(false);
    CameraFitter& fitter = object.AddComponent<CameraFitter>();
    try
    {
        fitter.UseResolution(1.0f);
        FAIL() << "no exception";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "CameraFitter requires a Camera component on the same object");
    }
}

// An orthographic size is half the visible height, so the units across are divided by the screen
// aspect and halved: 10 / 0.5625 / 2 = 8.888889.
TEST_F(ScreenFittingTest, CameraSizeShowsTheUnitsAcross)
{
    Screen(1080, 1920);
    GameObject& object = GetScene().CreateObject("Camera");
    Camera& camera = object.AddComponent<Camera>();
    Moltrask::CameraSize& size = object.AddComponent<Moltrask::CameraSize>();
    size.SetHorizontallyVisibleUnits(20.0f); // no camera yet: nothing
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.0f);
    size.SetCamera(&camera);
    size.SetHorizontallyVisibleUnits(10.0f);
    EXPECT_NEAR(camera.OrthographicSize(), 8.888889f, 1e-5f);
    EXPECT_EQ(size.ScreenWidth(), 1080);
    // A width of zero makes the aspect zero, and dividing by it would give an infinite size.
    Screen(0, 1920); // minimised: left alone rather than infinite
    size.ResizeCamera();
    EXPECT_NEAR(camera.OrthographicSize(), 8.888889f, 1e-5f);
}

TEST(ImageFitterTest, SizeDeltaByFitMode)
{
    using Fit = Moltrask::ImageFitter::FitMode;
    // The delta is the scaled image size minus the container size, here for a 200 x 100 image in a
    // 100 x 100 container. ShowAll scales by the smaller ratio, 0.5, giving 100 x 50 and so {0,
    // -50}; Fill takes the larger, 1.
    const struct
    {
        Fit fit;
        Vector2 delta;
    } cases[] = {
        {Fit::ShowAll, {0, -50}},         // 100 x 50
        {Fit::Fill, {100, 0}},            // 200 x 100
        {Fit::FitVertically, {100, 0}},   // 200 x 100
        {Fit::FitHorizontally, {0, -50}}, // 100 x 50
        {static_cast<Fit>(7), {0, -50}},  // unknown values show all
    };
    for (const auto& c : cases)
    {
        Vector2 delta;
        ASSERT_TRUE(Moltrask::ImageFitter::ComputeSizeDelta(c.fit, {200, 100}, {100, 100}, delta));
        EXPECT_EQ(delta, c.delta) << static_cast<int>(c.fit);
    }
    Vector2 tall;
    // A tall image tells Fill from FitVertically, which agree in the table: Fill now matches the
    // width and overflows in height.
    ASSERT_TRUE(Moltrask::ImageFitter::ComputeSizeDelta(Fit::Fill, {100, 200}, {100, 100}, tall));
    EXPECT_EQ(tall, (Vector2{0, 100}));
    // An image with no width has no usable ratio, so the call returns false and must leave the
    // output as it was.
    Vector2 untouched{3, 4};
    EXPECT_FALSE(Moltrask::ImageFitter::ComputeSizeDelta(Fit::Fill, {0, 100}, {100, 100}, untouched));
    EXPECT_EQ(untouched, (Vector2{3, 4}));
}

TEST_F(ScreenFittingTest, FollowersKeepObjectsAtTheFollowedPosition)
{
    GameObject& leader = GetScene().CreateObject("Leader");
    leader.GetTransform().SetPosition({1, 2, 0});
    GameObject& follower = GetScene().CreateObject("Follower");
    GameObject& rig = GetScene().CreateObject("Rig");
    rig.SetActive(false); // configured before it wakes, as a scene would be
    auto& copy = rig.AddComponent<Moltrask::CopyTransform>();
    copy.SetOffset({0, 1, 0});
    copy.SetTarget(&follower.GetTransform()); // no followed object yet: nothing moves
    EXPECT_EQ(follower.GetTransform().Position(), (Vector3{0, 0, 0}));
    // SetParent names the object followed, SetTarget the one moved. The result is the leader's {1,
    // 2, 0} plus the offset {0, 1, 0}, even while the rig is inactive.
    copy.SetParent(&leader.GetTransform()); // updates at once
    EXPECT_EQ(follower.GetTransform().Position(), (Vector3{1, 3, 0}));
    rig.SetActive(true);
    EXPECT_TRUE(copy.Enabled());

    GameObject& child = GetScene().CreateObject("Child", &leader.GetTransform());
    // An offset that Parented must override: without it the child would end at {1, 5, 0} once the
    // leader moves.
    child.GetTransform().SetLocalPosition({5, 5, 0});
    child.AddComponent<Moltrask::Parented>(); // follows its own parent
    leader.GetTransform().SetPosition({-4, 0, 0});
    // Moving the leader alone does not move the follower; the components catch up during a frame.
    m_driver.Frame();
    EXPECT_EQ(follower.GetTransform().Position(), (Vector3{-4, 1, 0}));
    EXPECT_EQ(child.GetTransform().Position(), (Vector3{-4, 0, 0}));

    // Nothing to follow: they switch themselves off.
    GameObject& loner = GetScene().CreateObject("Loner");
    auto& lonelyCopy = loner.AddComponent<Moltrask::CopyTransform>();
    auto& lonelyParented = loner.AddComponent<Moltrask::Parented>();
    EXPECT_FALSE(lonelyCopy.Enabled());
    EXPECT_FALSE(lonelyParented.Enabled());
}

TEST(ImageFitterComponentTest, FitsTheImageToItsParentAndRefitsOnChange)
{
    TestSupport::UiTestScene ui;
    RectTransform& frame = UiFactory::CreateRect(ui.Scene(), "Frame", ui.Root(), {100, 100});
    UiImage& image = UiFactory::CreateImage(ui.Scene(), "Picture", frame, {10, 10}, Color::White());
    RectTransform& rect = image.GetGameObject().GetTransformAs<RectTransform>();
    // With the anchors stretched over the frame, the size delta is added to the frame's size: 100
    // + 0 by 100 - 50.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    SpriteShape wide;
    wide.kind = ShapeKind::RoundedRect;
    wide.size = {200, 100};
    // The sprite has to be in place before the fitter is added, because the first fit reads its
    // 200 x 100 size.
    image.SetSprite(std::make_shared<Sprite>(std::vector<SpriteShape>{wide}));

    auto& fitter = image.GetGameObject().AddComponent<Moltrask::ImageFitter>(); // fits horizontally on enable
    EXPECT_EQ(rect.SizeDelta(), (Vector2{0, -50}));
    EXPECT_EQ(rect.GetRect().width, 100.0f);
    EXPECT_EQ(rect.GetRect().height, 50.0f);
    fitter.SetFit(Moltrask::ImageFitter::FitMode::Fill);
    EXPECT_EQ(rect.SizeDelta(), (Vector2{100, 0}));
    // Another marker, to show that setting the same mode again leaves the rect alone.
    rect.SetSizeDelta({1, 1});
    fitter.SetFit(Moltrask::ImageFitter::FitMode::Fill); // unchanged: no refit
    EXPECT_EQ(rect.SizeDelta(), (Vector2{1, 1}));
}

TEST(ImageFitterComponentTest, MissingParentOrImageThrowsWithItsMessage)
{
    TestSupport::UiTestScene ui;
    RectTransform& orphan = UiFactory::CreateRect(ui.Scene(), "Orphan", ui.Root(), {10, 10});
    orphan.SetParent(nullptr);
    // Both objects are inactive before their fitter is added, so the missing parent or image is
    // met in the calls below and not on enable.
    orphan.GetGameObject().SetActive(false);
    auto& noParent = orphan.GetGameObject().AddComponent<Moltrask::ImageFitter>();
    RectTransform& plain = UiFactory::CreateRect(ui.Scene(), "Plain", ui.Root(), {10, 10});
    plain.GetGameObject().SetActive(false);
    auto& noImage = plain.GetGameObject().AddComponent<Moltrask::ImageFitter>();

    // Turns the outcome into a string, so a call that fails to throw shows up as a readable
    // mismatch. Exceptions not derived from std::logic_error pass through and fail the test.
    const auto message = [](auto&& call) {
        try
        {
            call();
        }
        catch (const std::logic_error& error)
        {
            return std::string(error.what());
        }
        return std::string("no exception");
    };
    EXPECT_EQ(message([&] { noParent.ContainerRect(); }), "Component ImageSize must have a parent");
    EXPECT_EQ(message([&] { noImage.ImageToFit(); }), "Component ImageSize requires an Image component");
}
