#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>

#include "Persistence/Preferences.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Sdl/OpaqueCovers.h"
#include "Support/PlayableGame.h"
#include "Support/PresentedFrames.h"
#include "Support/SamePixels.h"

using namespace Engine;

namespace
{
// The list drawn with hidden geometry left out and with everything drawn, read back each time.
struct BothWays
{
    Image skipping, everything;
    std::size_t skipped = 0;
};

BothWays Draw(SdlRenderBackend& backend, const RenderList& list)
{
    BothWays drawn;
    backend.Render(list);
    drawn.skipped = backend.SkippedHidden();
    EXPECT_TRUE(backend.ReadPixels(drawn.skipping));
    backend.SetSkipsHidden(false);
    backend.Render(list);
    EXPECT_EQ(backend.SkippedHidden(), 0u);
    EXPECT_TRUE(backend.ReadPixels(drawn.everything));
    backend.SetSkipsHidden(true);
    return drawn;
}
} // namespace

// Only a later cover hides, and only what lies wholly inside it; a fill it covers in part is
// left with the parts round it.
TEST(OpaqueCovers, HidesOnlyWhatALaterCoverHoldsWhole)
{
    OpaqueCovers covers;
    covers.Reset(100);
    covers.Add(5, {10, 10, 100, 50});
    covers.Add(6, {0, 0, 5, 5}); // too small to keep
    EXPECT_EQ(covers.Count(), 1u);

    const struct
    {
        const char* what;
        std::size_t command;
        ClipRect pixels;
        bool hidden;
    } cases[] = {
        {"inside", 2, {20, 20, 10, 10}, true},
        {"exactly the cover", 4, {10, 10, 100, 50}, true},
        {"a pixel past its right edge", 2, {20, 20, 91, 10}, false},
        {"a pixel above it", 2, {20, 9, 10, 10}, false},
        {"drawn with the cover", 5, {20, 20, 10, 10}, false},
        {"drawn after it", 7, {20, 20, 10, 10}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(covers.Hides(c.command, c.pixels), c.hidden) << c.what;

    std::array<ClipRect, 4> parts{};
    ASSERT_EQ(covers.Visible(2, {0, 0, 200, 100}, parts), 4u);
    long long area = 0;
    for (const ClipRect& part : parts)
    {
        area += static_cast<long long>(part.width) * part.height;
        EXPECT_FALSE(covers.Hides(2, part) && part.width > 0);
    }
    EXPECT_EQ(area, 200 * 100 - 100 * 50) << "the parts are the fill less the cover, each pixel once";
    ASSERT_EQ(covers.Visible(2, {50, 0, 20, 30}, parts), 1u) << "cut at the top";
    EXPECT_EQ(parts[0], (ClipRect{50, 0, 20, 10}));
    ASSERT_EQ(covers.Visible(7, {50, 0, 20, 30}, parts), 1u);
    EXPECT_EQ(parts[0], (ClipRect{50, 0, 20, 30}));
}

// On the software renderer, geometry under a later opaque fill is left out and the picture is
// exactly what drawing everything gives: flat, blended and textured geometry under a cover at
// fractional edges, some a pixel past it, some under a cover that a clip cuts short, some under a
// translucent panel, some drawn over the cover afterwards.
TEST(OpaqueCovers, LeavingOutWhatIsHiddenLooksTheSame)
{
    TestSupport::FrameDriver driver;
    std::optional<TestSupport::PresentedFrames> frames;
    try
    {
        frames.emplace(driver, TestSupport::PresentedFrames::Offscreen("software", 200, 400));
    }
    catch (const std::runtime_error&)
    {
        GTEST_SKIP() << "no software renderer";
    }
    SdlRenderBackend& backend = frames->Platform().Backend();
    Image checker;
    checker.Resize(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            checker.At(x, y) = (x + y) % 2 ? Color32{250, 240, 20, 200} : Color32{20, 200, 240, 255};
    const TextureHandle texture = backend.CreateTexture(checker);
    ASSERT_NE(texture, kNoTexture);
    const auto quad = [&](RenderList& list, Rect r)
    {
        list.AddTexturedQuad(
            texture, {Vector2{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}}, Color32{});
    };
    const Color32 grey{90, 90, 100, 255}, green{30, 200, 90, 255}, veil{200, 30, 60, 140};

    RenderList list;
    list.Reset(Color32{0, 0, 40, 255});
    // Consecutive geometry of one texture and blend is one command: each kind takes turns.
    list.AddRect({0, 0, 200, 400}, grey);               // the background, cut round the cover
    list.AddRect({100.0f, 120.0f, 50.0f, 30.0f}, veil); // blended, under the cover
    list.AddRect({50.0f, 110.0f, 40.0f, 40.0f}, green); // opaque, under it
    const RenderVertex fan[] = {{{60, 160}, green, {}}, {{120, 170}, green, {}}, {{80, 250}, Color32{}, {}}};
    const std::int32_t one[] = {0, 1, 2};
    list.AddTriangles(kNoTexture, fan, one);            // no rectangle, under it
    quad(list, {70.0f, 200.0f, 60.0f, 60.0f});          // textured, under it
    list.AddRect({100.0f, 230.0f, 40.0f, 20.0f}, veil); // blended, under it
    quad(list, {120.0f, 200.0f, 42.0f, 30.0f});         // just past its right edge
    list.AddRect({60.0f, 280.0f, 40.0f, 40.0f}, green); // under the translucent panel only
    list.AddRect({120.0f, 320.0f, 40.0f, 40.0f}, veil); // under the clipped cover's cut-off half
    list.AddRect({30.0f, 270.0f, 140.0f, 60.0f}, veil); // a translucent panel
    list.AddRect({40.5f, 100.25f, 120.5f, 200.6f}, Color32{27, 34, 51, 255}); // the cover
    quad(list, {90.0f, 150.0f, 30.0f, 30.0f});                                // over the cover: shows
    list.SetClip({0, 310, 100, 90});
    list.AddRect({0.0f, 310.0f, 200.0f, 90.0f}, Color32{60, 20, 20, 255}); // a cover its clip cuts short
    list.SetClip(ClipRect::None());

    const BothWays drawn = Draw(backend, list);
    EXPECT_TRUE(TestSupport::SamePixels(drawn.skipping, drawn.everything));
    EXPECT_GE(drawn.skipped, 5u)
        << "the background, the square and fan, the blended fills, the textured quad";
    backend.DestroyTexture(texture);
}

// A new player's main menu with the tutorial over it, its particles and planets moving frame by
// frame: the menu under the dialog's panel is left out and every frame looks the same as drawn whole.
TEST(OpaqueCovers, TheMenuUnderTheTutorialLooksTheSame)
{
    Zarnith::GameLaunch launch;
    launch.screen = Zarnith::GameActivity::MainMenu;
    TestSupport::PlayableGame game(launch, false, [] { Zarnith::Preferences::SetTutorialSeen(false); });
    std::optional<TestSupport::PresentedFrames> frames;
    try
    {
        frames.emplace(game.Driver(), TestSupport::PresentedFrames::Offscreen("software", 540, 960));
    }
    catch (const std::runtime_error&)
    {
        GTEST_SKIP() << "no software renderer";
    }
    frames->Frames(2 * 60);
    SdlRenderBackend& backend = frames->Platform().Backend();
    const RenderList& list = game.Driver().App().GetService<Renderer>().LastList();
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        frames->Frames(7);
        const BothWays drawn = Draw(backend, list);
        EXPECT_TRUE(TestSupport::SamePixels(drawn.skipping, drawn.everything));
        EXPECT_GT(drawn.skipped, 10u) << "the menu's buttons under the panel";
    }
}
