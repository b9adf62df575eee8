#include <gtest/gtest.h>

#include "Gameplay/Core/GameplayState.h"
#include "Support/PlayableGame.h"

using namespace Zarnith;

namespace
{
void PressAt(TestSupport::PlayableGame& game, Engine::Vector2 pixels)
{
    game.Driver().App().GetInput().QueuePointerDown(pixels);
    game.Driver().App().GetInput().QueuePointerUp(pixels);
    game.Driver().Frame();
}
} // namespace

// Resized to a landscape window, the portrait picture stands centred at full height (here 607.5 px
// wide from x = 656.25, at 0.5625 px per reference unit) and a press lands on what is drawn there:
// the pause button at (110, 1675) of the 1080 x 1920 reference; beside it, in the bar, a press is
// a tap of the one-touch field and pauses nothing.
TEST(ResizedWindow, ThePictureIsLetterboxedAndPressesLandWhereItIsDrawn)
{
    GameLaunch launch;
    launch.levelId = 1;
    TestSupport::PlayableGame game(launch);
    game.Driver().RunFor(1.0);
    ASSERT_EQ(game.State().Phase(), GameplayPhase::Setup);

    game.Driver().App().SetScreenSize(1920, 1080);
    game.Driver().Frame();
    constexpr float kLeft = 656.25f, kScale = 0.5625f;
    PressAt(game, {kLeft - 40.0f, 1080.0f - 1675 * kScale});
    EXPECT_EQ(game.State().Phase(), GameplayPhase::Play);
    PressAt(game, {kLeft + 110 * kScale, 1080.0f - 1675 * kScale});
    EXPECT_EQ(game.State().Phase(), GameplayPhase::Pause);
}
