#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/RetainedLayer.h"
#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectMask.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Support/PresentedFrames.h"

using namespace Engine;

namespace
{
constexpr Color kBackdrop = Color::FromHex(0x0B0E17);

// A small screen of what menus are made of, on the real SDL backend: opaque rounded tiles, a
// half-transparent one over them, text, and a masked area that cuts a tile.
struct Screen
{
    TestSupport::FrameDriver driver;
    std::optional<TestSupport::PresentedFrames> frames;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    UiImage* tile = nullptr;
    Text* text = nullptr;

    explicit Screen(const char* renderer)
    {
        frames.emplace(driver, TestSupport::PresentedFrames::Offscreen(renderer, 270, 480));
        Scene& scene = driver.App().GetSceneManager().CreateScene("Menu");
        camera = &scene.CreateObject("Camera").AddComponent<Camera>();
        camera->SetBackgroundColor(kBackdrop);
        canvas = &UiFactory::CreateCanvas(scene, "Canvas");
        const auto rounded = std::make_shared<Sprite>(SpriteJson::Parse(
            R"({"Shapes": [{"Shape": "RoundedRect", "Size": [200, 200], "CornerRadius": 40, "Color": "#FFFFFF"}]})"));
        for (int i = 0; i < 4; ++i)
        {
            UiImage& image = UiFactory::CreateImage(scene, "Tile", canvas->Root(), {200, 200}, Color::FromHex(0x3DDC97));
            image.GetRectTransform().Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {180.0f + 240.0f * i, 1500.0f}, {200, 200});
            image.SetSprite(rounded);
            tile = tile ? tile : &image;
        }
        UiImage& veil = UiFactory::CreateImage(scene, "Veil", canvas->Root(), {}, Color{0.9f, 0.2f, 0.3f, 0.5f});
        veil.GetRectTransform().Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 1450}, {500, 300});
        veil.SetSprite(rounded);
        RectTransform& label = UiFactory::CreateRect(scene, "Label", canvas->Root());
        label.Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 1000}, {1000, 200});
        text = &label.GetGameObject().AddComponent<Text>();
        text->SetFontSize(90);
        text->SetColor(Color::White());
        text->SetText("Level 12");
        RectTransform& masked = UiFactory::CreateRect(scene, "Masked", canvas->Root());
        masked.Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 500}, {600, 150});
        masked.GetGameObject().AddComponent<RectMask>();
        UiImage& cut = UiFactory::CreateImage(scene, "Cut", masked, {}, Color::FromHex(0xF2B134));
        cut.GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
        cut.SetSprite(rounded);
    }

    Image Picture()
    {
        frames->Frame();
        Image picture;
        EXPECT_TRUE(frames->Platform().Backend().ReadPixels(picture));
        return picture;
    }
};

// False when this machine has no such renderer.
std::unique_ptr<Screen> Open(const char* renderer)
{
    try
    {
        return std::make_unique<Screen>(renderer);
    }
    catch (const std::runtime_error&)
    {
        return nullptr;
    }
}

::testing::AssertionResult SamePixels(const Image& a, const Image& b)
{
    if (a.width != b.width || a.height != b.height)
        return ::testing::AssertionFailure() << "sizes differ";
    int differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            differing += a.At(x, y) == b.At(x, y) ? 0 : 1;
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ";
}
} // namespace

// A retained canvas shows exactly what drawing it directly over its camera's background shows, and draws its picture again
// only when its content changes: a colour, or a text with glyphs the atlas had not met yet.
TEST(RetainedCanvas, LooksTheSameAsDrawnDirectlyAndRedrawsOnlyOnChange)
{
    for (const char* renderer : TestSupport::PresentedFrames::Renderers())
    {
        SCOPED_TRACE(renderer);
        std::unique_ptr<Screen> screen = Open(renderer);
        if (!screen)
            continue;
        screen->Picture();
        const Image direct = screen->Picture();

        // The canvas's backdrop covers the viewport: the camera need not clear it first.
        screen->canvas->SetRetained(kBackdrop);
        screen->camera->SetClearsBackground(false);
        const Image retained = screen->Picture();
        EXPECT_TRUE(SamePixels(direct, retained));
        ASSERT_NE(screen->canvas->Layer(), nullptr);
        const std::uint64_t drawn = screen->canvas->Layer()->Redraws();
        EXPECT_EQ(drawn, 1u);
        for (int i = 0; i < 10; ++i)
            screen->Picture();
        EXPECT_EQ(screen->canvas->Layer()->Redraws(), drawn) << "nothing changed";

        screen->tile->SetColor(Color::FromHex(0xF2545B));
        screen->text->SetText("Quiz 97");
        const Image changed = screen->Picture();
        EXPECT_EQ(screen->canvas->Layer()->Redraws(), drawn + 1);
        EXPECT_FALSE(SamePixels(changed, retained));
        screen->Picture();
        EXPECT_EQ(screen->canvas->Layer()->Redraws(), drawn + 1);

        // The same change drawn directly, in a screen of its own, gives the same picture.
        screen.reset();
        std::unique_ptr<Screen> reference = Open(renderer);
        reference->tile->SetColor(Color::FromHex(0xF2545B));
        reference->text->SetText("Quiz 97");
        reference->Picture();
        EXPECT_TRUE(SamePixels(reference->Picture(), changed));
    }
}

// Where the backend keeps no pictures the canvas is drawn straight into the frame, over its
// backdrop, so a camera that does not clear still shows the screen's background.
TEST(RetainedCanvas, WithoutRenderTargetsItIsDrawnDirectlyOverItsBackdrop)
{
    TestSupport::FrameDriver driver;
    Scene& scene = driver.App().GetSceneManager().CreateScene("Menu");
    Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
    camera.SetClearsBackground(false);
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    UiFactory::CreateImage(scene, "Tile", canvas.Root(), {200, 200}, Color::FromHex(0x3DDC97));
    canvas.SetRetained(kBackdrop);
    driver.Frame();
    const RenderList& list = driver.App().GetService<Renderer>().LastList();
    ASSERT_FALSE(list.Vertices().empty());
    const Rect viewport = canvas.ViewportPixels();
    const RenderVertex& first = list.Vertices().front();
    EXPECT_EQ(first.color, Color32::From(kBackdrop));
    EXPECT_EQ(first.position, (Vector2{viewport.x, viewport.y}));
    EXPECT_EQ(canvas.Layer()->Redraws(), 0u);
}
