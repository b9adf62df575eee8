#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <SDL.h>
#include <stdexcept>
#include <string_view>

#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/RetainedLayer.h"
#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/DimLayer.h"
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
    Scene* scene = nullptr;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    UiImage* tile = nullptr;
    Text* text = nullptr;

    explicit Screen(const char* renderer)
    {
        frames.emplace(driver, TestSupport::PresentedFrames::Offscreen(renderer, 270, 480));
        Scene& scene = driver.App().GetSceneManager().CreateScene("Menu");
        this->scene = &scene;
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

// A dialog over the screen as dialogs are built: a canvas above it, a dim over all of it, an
// opaque panel in the middle with a title.
struct Dialog
{
    Canvas* canvas = nullptr;
    DimLayer* dim = nullptr;

    explicit Dialog(Scene& scene)
    {
        canvas = &UiFactory::CreateCanvas(scene, "Dialog", 100);
        RectTransform& dimRect = UiFactory::CreateRect(scene, "Dim", canvas->Root());
        dimRect.Stretch();
        dim = &dimRect.GetGameObject().AddComponent<DimLayer>();
        dim->SetColor(Color{0.02f, 0.03f, 0.07f, 0.72f});
        UiImage& panel =
            UiFactory::CreateImage(scene, "Panel", canvas->Root(), {700, 600}, Color::FromHex(0x1B2233));
        panel.GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 600});
        dim->SetCover(&panel, 0.0f);
        RectTransform& title = UiFactory::CreateRect(scene, "Title", panel.GetRectTransform());
        title.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {600, 150});
        Text& text = title.GetGameObject().AddComponent<Text>();
        text.SetFontSize(80);
        text.SetColor(Color::White());
        text.SetText("Paused");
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

// A retained screen that changes all over in frame after frame (a scroll, an animation) is drawn
// straight into the frame over its backdrop, looking the same, and kept again once it stands still.
TEST(RetainedCanvas, OneThatKeepsChangingIsDrawnStraightUntilItSettles)
{
    for (const char* renderer : TestSupport::PresentedFrames::Renderers())
    {
        SCOPED_TRACE(renderer);
        std::unique_ptr<Screen> kept = Open(renderer);
        if (!kept)
            continue;
        kept->canvas->SetRetained(kBackdrop);
        kept->camera->SetClearsBackground(false);
        UiImage& keptWash = UiFactory::CreateImage(*kept->scene, "Wash", kept->canvas->Root(), {}, Color{});
        keptWash.GetRectTransform().Stretch();
        std::unique_ptr<Screen> straight = Open(renderer);
        UiImage& straightWash =
            UiFactory::CreateImage(*straight->scene, "Wash", straight->canvas->Root(), {}, Color{});
        straightWash.GetRectTransform().Stretch();
        const RetainedLayer& layer = *kept->canvas->Layer();
        for (int i = 0; i < 8; ++i)
        {
            const Color wash{0.1f * static_cast<float>(i), 0.2f, 0.5f, 0.3f};
            keptWash.SetColor(wash);
            straightWash.SetColor(wash);
            EXPECT_TRUE(SamePixels(kept->Picture(), straight->Picture())) << "frame " << i;
        }
        EXPECT_FALSE(layer.ShownAsPicture());
        const std::uint64_t drawn = layer.Redraws();
        for (int i = 0; i < RetainedLayer::kSettledFrames + 2; ++i)
            kept->Picture();
        EXPECT_TRUE(layer.ShownAsPicture());
        EXPECT_EQ(layer.Redraws(), drawn + 1);
        EXPECT_TRUE(SamePixels(kept->Picture(), straight->Picture())) << "settled";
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

// A dialog keeping what lies under it shows what drawing it all straight shows, frame after frame:
// still, with a tile recoloured or moved under the dim (a partial redraw where the renderer
// rasterises in place), while the background changes every frame (drawn straight then), after it
// settles, under a retained screen that changes, and at a new window size.
TEST(RetainedCanvas, ADialogKeepingWhatLiesUnderItShowsWhatDrawingItStraightShows)
{
    for (const char* renderer : TestSupport::PresentedFrames::Renderers())
    {
        SCOPED_TRACE(renderer);
        // Each dialog built while its own application is the current one.
        std::unique_ptr<Screen> kept = Open(renderer);
        if (!kept)
            continue;
        Dialog keptDialog(*kept->scene);
        std::unique_ptr<Screen> straight = Open(renderer);
        Dialog straightDialog(*straight->scene);
        keptDialog.canvas->SetKeepsWhatLiesUnder(*keptDialog.dim);
        const RetainedLayer& layer = *keptDialog.canvas->Layer();
        const auto both = [&](const auto& change) {
            change(*kept);
            change(*straight);
        };
        const auto expectSame = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_TRUE(SamePixels(kept->Picture(), straight->Picture()));
        };
        kept->Picture();
        straight->Picture();
        expectSame("still");
        EXPECT_TRUE(layer.ShownAsPicture());
        const std::uint64_t drawn = layer.Redraws();
        for (int i = 0; i < 10; ++i)
            kept->Picture();
        EXPECT_EQ(layer.Redraws(), drawn) << "nothing changed";

        both([](Screen& screen) { screen.tile->SetColor(Color::FromHex(0xF2545B)); });
        expectSame("a tile recoloured");
        EXPECT_EQ(layer.Redraws(), drawn + 1);
        both([](Screen& screen) { screen.tile->GetRectTransform().SetAnchoredPosition({230.0f, 1420.0f}); });
        expectSame("a tile moved");

        for (int i = 0; i < 6; ++i)
        {
            both([i](Screen& screen) { screen.camera->SetBackgroundColor(Color{0.05f * i, 0.1f, 0.2f, 1.0f}); });
            expectSame("the background changing");
        }
        EXPECT_FALSE(layer.ShownAsPicture()) << "content that keeps changing is drawn straight";
        for (int i = 0; i < RetainedLayer::kSettledFrames + 2; ++i)
            kept->Picture();
        straight->Picture();
        expectSame("settled");
        EXPECT_TRUE(layer.ShownAsPicture());

        // A retained screen under the dialog: its picture, copied into the dialog's, changes.
        both([](Screen& screen) {
            screen.canvas->SetRetained(kBackdrop);
            screen.camera->SetClearsBackground(false);
        });
        expectSame("over a retained screen");
        both([](Screen& screen) { screen.tile->SetColor(Color::FromHex(0x3D7CDC)); });
        expectSame("the retained screen changed");

        // SDL's offscreen GL surface keeps its first size: only the software one can be resized.
        if (std::string_view(renderer) != "software")
            continue;
        both([](Screen& screen) {
            SDL_SetWindowSize(screen.frames->Platform().Video().Window(), 360, 640);
            screen.Picture(); // the window's new size reaches the frame
        });
        const Image resized = kept->Picture();
        EXPECT_EQ(resized.width, 360);
        EXPECT_TRUE(SamePixels(resized, straight->Picture())) << "at a new size";
    }
}
