#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "Gameplay/Scoring/ScoreSystem.h"
#include "Platform/Engine/Rendering/RetainedLayer.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Support/PlayableGame.h"
#include "Support/PresentedFrames.h"

namespace
{
// The game as it runs: the real scenes on the real SDL backend (offscreen, real fonts), every
// frame presented. Every allocation of the process counts, SDL's, the font engine's and the GL
// driver's included; what happens inside SDL's present (where the renderer carries out the
// frame's batch) is reported on its own.
struct FrameAllocations
{
    std::size_t outsidePresent = 0;
    std::size_t insidePresent = 0;
    int scoreChanges = 0;
};

// False when this machine has no such renderer.
bool Present(TestSupport::PlayableGame& game, const char* renderDriver, int width, int height,
             std::optional<TestSupport::PresentedFrames>& frames)
{
    try
    {
        frames.emplace(game.Driver(), TestSupport::PresentedFrames::Offscreen(renderDriver, width, height));
        return true;
    }
    catch (const std::runtime_error&)
    {
        std::printf("no %s renderer on this machine\n", renderDriver);
        return false;
    }
}

std::optional<FrameAllocations> PlayFullField(const char* renderDriver, int width, int height)
{
    TestSupport::PlayableGame game = TestSupport::PlayableGame::FullField();
    std::optional<TestSupport::PresentedFrames> frames;
    if (!Present(game, renderDriver, width, height, frames))
        return std::nullopt;
    frames->Frames(6 * 60);
    FrameAllocations counted;
    const auto& score = game.Gameplay()->Resolve<Zarnith::ScoreSystem>();
    int shown = score.Score();
    for (int i = 0; i < 6 * 60; ++i)
    {
        const TestSupport::FrameCost cost = frames->Frame();
        counted.outsidePresent += cost.allocations;
        counted.insidePresent += cost.presentAllocations;
        counted.scoreChanges += score.Score() != shown ? 1 : 0;
        shown = score.Score();
    }
    return counted;
}
} // namespace

// Six seconds of the fullest field, a bonus let in and the score redrawn on every beat: after
// warm-up no frame allocates outside SDL's present, with either renderer.
TEST(PresentedFrameCost, AFullFieldAllocatesNothingOutsidePresentAfterWarmUp)
{
    if (!TestSupport::CountsEveryMalloc())
        GTEST_SKIP() << "the address sanitizer owns malloc here; only operator new could be counted";
    const struct
    {
        const char* renderer;
        int width, height;
    } cases[] = {{"software", 540, 960}, {"opengl", 540, 960}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.renderer << " " << c.width << "x" << c.height);
        const std::optional<FrameAllocations> counted = PlayFullField(c.renderer, c.width, c.height);
        if (!counted)
            continue;
        EXPECT_GT(counted->scoreChanges, 10) << "the score must change while frames are counted";
        EXPECT_EQ(counted->outsidePresent, 0u);
        std::printf("%s %dx%d: %zu allocations outside present, %zu inside SDL's present, in 360 frames\n",
                    c.renderer, c.width, c.height, counted->outsidePresent, counted->insidePresent);
    }
}

// The main menu, shown and idle, allocates nothing outside SDL's present either.
TEST(PresentedFrameCost, TheMainMenuAllocatesNothingOutsidePresentAfterWarmUp)
{
    if (!TestSupport::CountsEveryMalloc())
        GTEST_SKIP() << "the address sanitizer owns malloc here; only operator new could be counted";
    for (const char* renderer : {"software", "opengl"})
    {
        SCOPED_TRACE(renderer);
        TestSupport::PlayableGame game = TestSupport::PlayableGame::OnScreen({});
        std::optional<TestSupport::PresentedFrames> frames;
        if (!Present(game, renderer, 540, 960, frames))
            continue;
        frames->Frames(3 * 60);
        ASSERT_NE(game.Driver().App().GetSceneManager().GetScene("MainMenu"), nullptr);
        std::size_t outside = 0;
        for (int i = 0; i < 2 * 60; ++i)
            outside += frames->Frame().allocations;
        EXPECT_EQ(outside, 0u);
    }
}

// The level selection keeps its two dozen tiles as one picture: idle frames neither allocate nor
// draw it again; moving the keyboard focus draws it once more.
TEST(PresentedFrameCost, TheLevelSelectionIsDrawnAgainOnlyWhenItChanges)
{
    for (const char* renderer : TestSupport::PresentedFrames::Renderers())
    {
        SCOPED_TRACE(renderer);
        Zarnith::GameLaunch launch;
        launch.screen = Zarnith::GameActivity::LevelSelection;
        TestSupport::PlayableGame game = TestSupport::PlayableGame::OnScreen(launch);
        std::optional<TestSupport::PresentedFrames> frames;
        if (!Present(game, renderer, 540, 960, frames))
            continue;
        frames->Frames(3 * 60);
        Engine::Scene* scene = game.Driver().App().GetSceneManager().GetScene("LevelSelection");
        ASSERT_NE(scene, nullptr);
        const Engine::Canvas* canvas = scene->FindComponent<Engine::Canvas>(true);
        ASSERT_NE(canvas, nullptr);
        ASSERT_NE(canvas->Layer(), nullptr);
        const std::uint64_t drawn = canvas->Layer()->Redraws();
        EXPECT_GT(drawn, 0u);
        std::size_t outside = 0;
        for (int i = 0; i < 2 * 60; ++i)
            outside += frames->Frame().allocations;
        if (TestSupport::CountsEveryMalloc())
        {
            EXPECT_EQ(outside, 0u);
        }
        EXPECT_EQ(canvas->Layer()->Redraws(), drawn);

        game.Driver().App().GetInput().QueueKeyDown(Engine::KeyCode::Tab);
        game.Driver().App().GetInput().QueueKeyUp(Engine::KeyCode::Tab);
        frames->Frames(2);
        EXPECT_GT(canvas->Layer()->Redraws(), drawn);
    }
}

// The field paused under the pause menu stands still but for its spinning enemies: after the
// menu's show animation the field and the dim are one kept picture in which only what the enemies
// cover is drawn again (through the software renderer; a GL driver, whose every redraw is a pass,
// draws it all straight), and no frame allocates.
TEST(PresentedFrameCost, ThePausedFieldUnderThePauseMenuIsKeptAsOnePicture)
{
    for (const char* renderer : TestSupport::PresentedFrames::Renderers())
    {
        SCOPED_TRACE(renderer);
        Zarnith::GameLaunch launch;
        launch.levelId = 3;
        launch.autoplay = true;
        TestSupport::PlayableGame game(launch);
        std::optional<TestSupport::PresentedFrames> frames;
        if (!Present(game, renderer, 540, 960, frames))
            continue;
        frames->Frames(4 * 60);
        game.Driver().App().GetInput().QueueKeyDown(Engine::KeyCode::Pause);
        game.Driver().App().GetInput().QueueKeyUp(Engine::KeyCode::Pause);
        frames->Frames(60);
        Engine::Scene* scene = game.Driver().App().GetSceneManager().GetScene("Gameplay");
        ASSERT_NE(scene, nullptr);
        Engine::GameObject* menu = scene->Find("PauseMenu");
        ASSERT_NE(menu, nullptr);
        const Engine::Canvas* canvas = menu->GetComponent<Engine::Canvas>();
        ASSERT_TRUE(canvas != nullptr && canvas->Layer() != nullptr);
        const Engine::RetainedLayer& layer = *canvas->Layer();
        const std::int64_t redrawn = layer.RedrawnPixels();
        std::size_t outside = 0;
        constexpr int kFrames = 60;
        for (int i = 0; i < kFrames; ++i)
            outside += frames->Frame().allocations;
        if (TestSupport::CountsEveryMalloc())
        {
            EXPECT_EQ(outside, 0u);
        }
        const bool software = std::string_view(renderer) == "software";
        EXPECT_EQ(layer.ShownAsPicture(), software);
        if (software)
        {
            EXPECT_LT(layer.RedrawnPixels() - redrawn, std::int64_t{540} * 960 * kFrames / 20)
                << "a twentieth of the picture a frame at most: the enemies, not the field";
        }
    }
}
