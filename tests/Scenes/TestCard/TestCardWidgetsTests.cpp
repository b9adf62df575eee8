#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Rendering/PngFile.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Sdl/SdlPlatform.h"
#include "Scenes/TestCard/CanvasGroupPulse.h"
#include "Scenes/TestCard/TestCardScene.h"
#include "Scenes/TestCard/TestCardWidgets.h"
#include "Support/FrameDriver.h"

using namespace Engine;
using Zarnith::TestCardWidgets;

namespace
{
constexpr int kWidth = 540; // half the reference: two canvas units a pixel
constexpr int kHeight = 960;
constexpr Color kBackground = Color::FromHex(0x101018); // the test card camera's

// Canvas units (bottom-left origin) to window pixels.
Vector2 Screen(float x, float y) { return {x / 2, kHeight - y / 2}; }

void ExpectPixel(const Image& image, Vector2 at, Color expected, int tolerance = 3)
{
    const Color32 want = Color32::From(expected);
    const Color32 got = image.At(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_NEAR(got.r, want.r, tolerance) << "at " << at.x << "," << at.y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "at " << at.x << "," << at.y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "at " << at.x << "," << at.y;
}

// The test card on SDL's offscreen driver, drawn by the real backend and font.
class TestCardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SdlVideoOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        options.vsync = false;
        m_platform = std::make_unique<SdlPlatform>(driver.App(), options);
        driver.App().SetScreenSize(kWidth, kHeight);
        scene = &driver.App().GetSceneManager().CreateScene("TestCard");
        Zarnith::TestCardScene::Build(*scene);
        canvas = scene->Find("Widgets")->GetComponent<Canvas>();
    }
    void TearDown() override
    {
        driver.App().GetSceneManager().UnloadAllNow(); // texts give their textures back first
        m_platform.reset();
    }
    Text& Label(const char* parent) const
    {
        return *scene->Find(parent)->GetTransform().GetChild(0)->GetGameObject().GetComponent<Text>();
    }
    void Tap(Vector2 at)
    {
        driver.App().GetInput().QueuePointerDown(at);
        driver.App().GetInput().QueuePointerUp(at);
        driver.Frame();
    }

    TestSupport::FrameDriver driver;
    std::unique_ptr<SdlPlatform> m_platform;
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
};
} // namespace

TEST_F(TestCardTest, ScreenshotShowsEveryWidgetWhereItBelongs)
{
    driver.Frames(30); // half a second: the fading group is at its mid alpha
    Image shot;
    ASSERT_TRUE(m_platform->Backend().ReadPixels(shot));
    ASSERT_EQ(shot.width, kWidth);
    const std::string path = std::string(ZARNITH_BINARY_DIR) + "/ui_test_card.png";
    EXPECT_TRUE(PngFile::Save(shot, path).ok);

    ExpectPixel(shot, Screen(60, 1530), TestCardWidgets::kButtonColor);
    ExpectPixel(shot, Screen(480, 1530), TestCardWidgets::kCheckColor); // the toggle starts on
    ExpectPixel(shot, Screen(440, 1490), TestCardWidgets::kToggleColor);
    ExpectPixel(shot, Screen(600, 1530), TestCardWidgets::kFillColor);
    ExpectPixel(shot, Screen(1000, 1530), TestCardWidgets::kBarColor); // beyond the fill
    ExpectPixel(shot, Screen(195, 1200), TestCardWidgets::kEvenItemColor); // first row
    ExpectPixel(shot, Screen(195, 1120), TestCardWidgets::kOddItemColor);
    ExpectPixel(shot, Screen(195, 430), TestCardWidgets::kEvenItemColor); // the eleventh row, cut off
    ExpectPixel(shot, Screen(195, 410), kBackground); // and nothing below the list
    ExpectPixel(shot, Screen(917, 1162), TestCardWidgets::SwatchColor(0));
    ExpectPixel(shot, Screen(1012, 973), TestCardWidgets::SwatchColor(5));
    const float alpha = Zarnith::CanvasGroupPulse::AlphaAt(0.5f);
    ExpectPixel(shot, Screen(620, 1340), Color::Lerp(kBackground, TestCardWidgets::kFadingColor, alpha), 4);

    // Text reached the picture: the button's label has white pixels on its middle line.
    const int labelRow = static_cast<int>(Screen(0, 1530).y);
    int white = 0;
    for (int x = 20; x < 200; ++x)
        if (shot.At(x, labelRow).r > 230 && shot.At(x, labelRow).b > 230)
            ++white;
    EXPECT_GT(white, 5);
}

TEST_F(TestCardTest, ButtonCountsClicksAndLinksLogTheirId)
{
    driver.Frame();
    Tap(Screen(100, 1500));
    Tap(Screen(100, 1500));
    EXPECT_EQ(Label("ClickButton").GetText(), "Clicks: 2");

    // Find "the guide" along the text's first line with the real font, then press it.
    Text& text = *scene->Find("LinkText")->GetComponent<Text>();
    const Rect line = canvas->ScreenRect(text.GetRectTransform());
    Vector2 onLink{-1, -1};
    for (float y = line.y; y < line.YMax() && onLink.x < 0; y += 2)
        for (float x = line.x; x < line.XMax(); x += 2)
            if (const std::string* link = text.LinkAt({x, y}); link && *link == "guide")
            {
                onLink = {x, y};
                break;
            }
    ASSERT_GE(onLink.x, 0) << "no link found on the text";
    LogCapture log;
    Tap(onLink);
    EXPECT_TRUE(log.Contains(LogType::Info, "TestCard: link guide"));
    Tap({line.x + 1, line.YMax() - 1}); // a corner with no link
    EXPECT_EQ(log.Count(LogType::Info), 1u);
}
