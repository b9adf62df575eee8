#include <gtest/gtest.h>

#include <array>

#include "Gameplay/Core/GameplayState.h"
#include "Scenes/Gameplay/MarginHistogram.h"
#include "Support/PlayableGame.h"

using namespace Zarnith;

// The margins of a run (900 and 1400 ms, a bonus broken 200 ms before the turn meant for it, then
// 300 and 800 ms) land in their bins of the game-over dialog, late first, with the median of all
// five and the closest call of those that went right.
TEST(MarginHistogram, TheGameOverDialogShowsTheRunsMarginsTheirMedianAndTheClosestCall)
{
    TestSupport::PlayableGame game = TestSupport::PlayableGame::WithLevel("A0 B1 C0 D1\nA1 P P P\n", false);
    const auto runFor = [&game](int frames) {
        for (int i = 0; i < frames && game.State().Phase() != GameplayPhase::GameOver; ++i)
            game.Driver().Frame();
    };
    // Turns at 0, 2.7, 3.1 and 5.2 s of play, at sixty frames a second (a tap runs its own frame).
    game.Tap();
    for (const int frames : {161, 23, 125})
    {
        runFor(frames);
        game.Tap();
    }
    runFor(600);
    ASSERT_EQ(game.State().Phase(), GameplayPhase::GameOver);
    MarginHistogram* histogram = game.GameplayScene().FindComponent<MarginHistogram>(true);
    ASSERT_NE(histogram, nullptr);
    EXPECT_EQ(histogram->Counts(), (std::array<int, MarginHistogram::kBins>{1, 0, 0, 0, 0, 1, 0, 3}));
    EXPECT_EQ(histogram->Caption(), "Median 800 ms  \xC2\xB7  closest call 300 ms  \xC2\xB7  1 late");
}
