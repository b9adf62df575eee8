/*
 * Draws small scenes through the engine into an offscreen SDL window and checks the pixels that
 * come back. The fixture joins a manual clock, an application and the SDL platform around one
 * scene with a camera; a test adds objects, calls Render for one frame and reads the returned
 * picture. The blending test goes round scene and camera and hands a RenderList straight to the
 * backend, so its coordinates are window pixels. The event test queues SDL events and steps the
 * application, and the font test uses no fixture at all.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <memory>

#include "Common/CameraFitter.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Platform/Engine/Rendering/TextLabel.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Sdl/SdlInput.h"
#include "Platform/Sdl/SdlPlatform.h"

using namespace Engine;

namespace
{
// A 200 x 400 offscreen window; the camera shows 10 x 20 world units, 20 px a unit.
class SdlRenderingTest : public ::testing::Test
{
protected:
    SdlRenderingTest() : m_application(m_clock), m_platform(m_application, Options())
    {
        Scene& scene = m_application.GetSceneManager().CreateScene("Shapes");
        m_scene = &scene;
        GameObject& cameraObject = scene.CreateObject("Camera");
        m_camera = &cameraObject.AddComponent<Camera>();
        // The size is half the height of the view, so world (x, y) lands on pixel (100 + 20x, 200
        // - 20y): (-3, 7) becomes (40, 60). The pixel positions in the shape test follow from
        // this.
        m_camera->SetOrthographicSize(10.0f);
        m_camera->SetBackgroundColor(Color::FromHex(0x000040));
    }
    static SdlVideoOptions Options()
    {
        SdlVideoOptions options;
        options.width = 200;
        options.height = 400;
        options.offscreen = true;
        options.vsync = false;
        return options;
    }
    // Parses a fresh sprite on each call, so a colour or shape set for one object never reaches
    // another through shared data.
    GameObject& AddSprite(const char* json, Vector3 position)
    {
        GameObject& object = m_scene->CreateObject("Sprite");
        object.GetTransform().SetPosition(position);
        object.AddComponent<SpriteRenderer>(std::make_shared<Sprite>(SpriteJson::Parse(json)));
        return object;
    }
    // Runs exactly one frame of 1/60 s and returns what it drew. The pixels are read before
    // Present because SDL does not keep the back buffer's content once it has been presented.
    Image Render()
    {
        m_clock.Advance(1.0 / 60.0);
        m_application.Step();
        Image picture;
        // An EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a
        // function that returns an Image.
        EXPECT_TRUE(m_platform.Backend().ReadPixels(picture));
        m_platform.Backend().Present();
        return picture;
    }
    // Compares red, green and blue, each within 2 levels to leave room for rounding in the blend;
    // alpha is not compared.
    static void ExpectPixel(const Image& image, int x, int y, Color32 expected, const char* where)
    {
        const Color32 actual = image.At(x, y);
        const auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
        EXPECT_TRUE(close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
            << where << " at " << x << "," << y << ": got " << int(actual.r) << "," << int(actual.g) << ","
            << int(actual.b) << " wanted " << int(expected.r) << "," << int(expected.g) << "," << int(expected.b);
    }

    // The order matters: the application is built on the clock and the platform on the
    // application, and C++ destroys members in reverse, so each outlives what refers to it.
    ManualClock m_clock;
    Application m_application;
    SdlPlatform m_platform;
    Scene* m_scene = nullptr;
    Camera* m_camera = nullptr;
};
} // namespace

TEST_F(SdlRenderingTest, ShapesLandWhereTheCameraPutsThem)
{
    AddSprite(R"({"Shapes":[{"Shape":"RoundedRect","Size":[2,2],"Color":"#FF0000"}]})", {-3, 7, 0});
    AddSprite(R"({"Shapes":[{"Shape":"Circle","Radius":2,"Color":"#00FF00"}]})", {0, 0, 0});
    AddSprite(R"({"Shapes":[{"Shape":"Ring","Radius":3,"Width":0.5,"Color":"#FFFFFF"}]})", {0, -6, 0});
    GameObject& half = AddSprite(R"({"Shapes":[{"Shape":"RoundedRect","Size":[2,2],"Color":"#0000FF"}]})", {3, 7, 0});
    // White keeps the sprite's own blue and only halves its opacity. Over the background's blue of
    // 64 that gives 255 * 0.5 + 64 * 0.5 = 159.5, the 160 expected below.
    half.GetComponent<SpriteRenderer>()->SetColor(Color(1, 1, 1, 0.5f));

    const Image picture = Render();
    // The size is asserted first, since the positions below mean something only in a picture of
    // 200 x 400.
    ASSERT_EQ(picture.width, 200);
    ASSERT_EQ(picture.height, 400);
    ExpectPixel(picture, 40, 60, {255, 0, 0, 255}, "red square centre (-3, 7)");
    ExpectPixel(picture, 100, 200, {0, 255, 0, 255}, "green circle centre");
    // The radius of 2 units is 40 px, so 35 px from the centre is inside and 45 px is outside.
    ExpectPixel(picture, 100 + 35, 200, {0, 255, 0, 255}, "inside the circle's rim");
    ExpectPixel(picture, 100 + 45, 200, {0, 0, 64, 255}, "outside the circle: background");
    // 55 px is 2.75 units from the ring's centre, within the half unit inside its radius of 3.
    ExpectPixel(picture, 100, 320 + 55, {255, 255, 255, 255}, "ring band below its centre");
    ExpectPixel(picture, 100, 320, {0, 0, 64, 255}, "ring hole");
    ExpectPixel(picture, 160, 60, {0, 0, 160, 255}, "half-transparent blue over the background");
}

TEST_F(SdlRenderingTest, LetterboxBarsSurroundTheFittedViewport)
{
    m_application.GetService<Renderer>().SetBarColor(Color::FromHex(0x202020));
    m_camera->GetGameObject().AddComponent<Moltrask::CameraFitter>().SetAspect(Moltrask::ScreenAspect::Aspect3x4);
    // A sprite larger than the viewport must be clipped to it.
    AddSprite(R"({"Shapes":[{"Shape":"RoundedRect","Size":[40,40],"Color":"#FFFF00"}]})", {0, 0, 0});
    const Image picture = Render();
    // 3:4 on 200 x 400: 200 x 266.7 centred, bars of 66.7 px above and below.
    ExpectPixel(picture, 100, 30, {32, 32, 32, 255}, "top bar");
    ExpectPixel(picture, 100, 370, {32, 32, 32, 255}, "bottom bar");
    // The viewport runs from y = 66.7 to 333.3, so 70 and 330 each lie about 3 px inside an edge
    // and would show a bar that is too thick.
    ExpectPixel(picture, 100, 70, {255, 255, 0, 255}, "inside the viewport");
    ExpectPixel(picture, 5, 330, {255, 255, 0, 255}, "inside the viewport, low corner");
}

TEST_F(SdlRenderingTest, TextIsDrawnFromTheGlyphAtlas)
{
    GameObject& object = m_scene->CreateObject("Label");
    TextLabel& label = object.AddComponent<TextLabel>();
    label.SetText("<b>HHHH</b>");
    label.SetCharacterSize(2.0f); // 40 px
    label.SetColor(Color::FromHex(0xFFFFFF));

    const Image first = Render();
    const std::size_t textures = m_platform.Backend().LiveTextures();
    EXPECT_EQ(textures, 1u);
    // Counts bright pixels in a box of 120 x 60 around the centre. The background has no red, so a
    // red above 200 can only come from the white glyphs.
    int lit = 0;
    for (int y = 170; y < 230; ++y)
        for (int x = 40; x < 160; ++x)
            lit += first.At(x, y).r > 200 ? 1 : 0;
    EXPECT_GT(lit, 400) << "glyphs around the centre";
    EXPECT_EQ(first.At(5, 5).r, 0) << "nothing far from the text";

    // Drawing the same text again must reuse the texture it has, not make another one each frame.
    Render();
    EXPECT_EQ(m_platform.Backend().LiveTextures(), textures);
    label.SetText("changed");
    const Image changed = Render();
    EXPECT_EQ(m_platform.Backend().LiveTextures(), 1u); // new glyphs join the one atlas
    int differing = 0;
    for (int y = 170; y < 230; ++y)
        for (int x = 0; x < 200; ++x)
            differing += changed.At(x, y) == first.At(x, y) ? 0 : 1;
    EXPECT_GT(differing, 400) << "the new text is drawn, not the old";

    // The link under a screen point, found through the camera.
    label.SetText(R"(<link="left">aaaa</link> <link="right">bbbb</link>)");
    label.SetCharacterSize(1.0f);
    Render();
    // The points lie 30 px left and right of the centre, one in each word; the last lookup, 60 px
    // below the line, must find no link.
    const std::string* left = label.LinkAt({70, 200}, *m_camera);
    const std::string* right = label.LinkAt({130, 200}, *m_camera);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(*left, "left");
    EXPECT_EQ(*right, "right");
    EXPECT_EQ(label.LinkAt({100, 260}, *m_camera), nullptr);
}

// Blended flat geometry on the software renderer: a rectangle of one colour is blended as one
// fill, and pairs of triangles that only look like a rectangle (one half twice, a gradient) are
// blended as the triangles they are.
TEST_F(SdlRenderingTest, BlendedFlatShapesBlendOverWhatIsUnderThem)
{
    // Half-transparent red over this backdrop gives red 255 * 128 / 255 = 128 and blue 64 * 127 /
    // 255 = 32. A second layer gives red 128 + 128 * 127 / 255 = 191 and blue 16, so a pixel's
    // colour tells how often it was blended.
    const Color32 backdrop{0, 0, 64, 255};
    const Color32 red{255, 0, 0, 128};
    RenderList list;
    list.Reset(backdrop);
    list.AddRect({20, 40, 60, 100}, red);
    // Two rectangles meeting at a fractional edge (x = 110.3): every pixel of 100..119 blended once.
    list.AddRect({100.0f, 200.0f, 10.3f, 20.0f}, red);
    // Column 110 is covered partly by both rectangles. Blended twice it would show red 191, and
    // left out it would show 0.
    list.AddRect({110.3f, 200.0f, 9.7f, 20.0f}, red);
    // The upper-right half of 120..180 x 40..140, twice.
    const RenderVertex half[] = {{{120, 40}, red, {}}, {{180, 40}, red, {}}, {{180, 140}, red, {}}};
    // Six indices and the bounds of a rectangle, yet both triangles are the same half. A fill of
    // the bounds would colour (130, 130), which lies below the diagonal and must stay backdrop.
    const std::int32_t twice[] = {0, 1, 2, 0, 1, 2};
    list.AddTriangles(kNoTexture, half, twice);
    // 20..80 x 200..300, its left edge clear and its right edge red.
    const Color32 clearRed{255, 0, 0, 0}, fullRed{255, 0, 0, 255};
    // Alpha grows from 0 at x = 20 to 255 at x = 80. At x = 22 it is about 2 / 60 * 255 = 8, which
    // leaves blue at 62; at x = 78 it is about 247, which leaves 2.
    const RenderVertex gradient[] = {{{20, 200}, clearRed, {}}, {{80, 200}, fullRed, {}},
                                     {{80, 300}, fullRed, {}}, {{20, 300}, clearRed, {}}};
    const std::int32_t quad[] = {0, 1, 2, 0, 2, 3};
    list.AddTriangles(kNoTexture, gradient, quad);
    m_platform.Backend().Render(list);
    Image picture;
    ASSERT_TRUE(m_platform.Backend().ReadPixels(picture));

    const struct
    {
        int x, y;
        Color32 expected;
        const char* where;
    } pixels[] = {
        {50, 90, {128, 0, 32, 255}, "inside the rectangle"},
        {10, 90, backdrop, "left of it"},
        {50, 150, backdrop, "below it"},
        {170, 60, {191, 0, 16, 255}, "the half drawn twice"},
        {130, 130, backdrop, "the half never drawn"},
        {22, 250, {8, 0, 62, 255}, "the gradient's clear edge"},
        {78, 250, {247, 0, 2, 255}, "the gradient's red edge"},
        {109, 210, {128, 0, 32, 255}, "left of the shared edge"},
        {110, 210, {128, 0, 32, 255}, "at the shared edge"},
        {111, 210, {128, 0, 32, 255}, "right of the shared edge"},
        {119, 210, {128, 0, 32, 255}, "the last column"},
        {120, 210, backdrop, "past the last column"},
    };
    for (const auto& pixel : pixels)
        ExpectPixel(picture, pixel.x, pixel.y, pixel.expected, pixel.where);
}

TEST_F(SdlRenderingTest, OsEventsBecomeInput)
{
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error.
    const auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); };
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 50;
    click.button.y = 80;
    push(click);
    // One step takes both waiting events, and the key and pointer state is read before another
    // frame begins.
    m_application.Step();
    EXPECT_TRUE(m_application.GetInput().GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(m_application.GetInput().GetPointerDown());
    EXPECT_EQ(m_application.GetInput().PointerPosition(), (Vector2{50, 80}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    m_application.Step();
    EXPECT_TRUE(m_application.IsQuitting());

    EXPECT_EQ(SdlInput::TranslateKey(SDLK_q), KeyCode::Q);
    EXPECT_EQ(SdlInput::TranslateKey(SDLK_7), KeyCode::Alpha7);
    EXPECT_EQ(SdlInput::TranslateKey(SDLK_SPACE), KeyCode::Space);
    // Android's back button arrives as this key and acts as Escape; a key with no code of its own,
    // such as Caps Lock, becomes Other.
    EXPECT_EQ(SdlInput::TranslateKey(SDLK_AC_BACK), KeyCode::Escape);
    EXPECT_EQ(SdlInput::TranslateKey(SDLK_F12), KeyCode::F12);
    EXPECT_EQ(SdlInput::TranslateKey(SDLK_CAPSLOCK), KeyCode::Other);
}

// Builds a text renderer on a font path that does not exist and reads the exception's message,
// which must name that path; an exception of another type is not caught here and fails the test.
TEST(SdlTextRendererTest, MissingFontFileIsAClearError)
{
    try
    {
        SdlTextRenderer text("/nonexistent/Face.ttf", SdlTextRenderer::DefaultBoldFont());
        FAIL() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("Font file not found: /nonexistent/Face.ttf"), std::string::npos);
    }
}
