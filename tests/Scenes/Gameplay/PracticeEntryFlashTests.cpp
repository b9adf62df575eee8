#include <gtest/gtest.h>

#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/PracticeRun.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Scenes/Gameplay/PracticeEntryFlash.h"
#include "Support/PlayableGame.h"

using namespace Zarnith;

// Level 3 practised without failing and left alone after the first tap: the first enemy that
// gets in flashes the screen, which fades within its third of a second while play goes on.
TEST(PracticeEntryFlash, AnEnemyLetInFlashesTheScreenAndPlayGoesOn)
{
    GameLaunch launch;
    launch.levelId = 3;
    launch.practice = PracticeRequest{};
    TestSupport::PlayableGame game(launch);
    PracticeRun* practice = game.Gameplay()->TryResolve<PracticeRun>();
    ASSERT_NE(practice, nullptr);
    auto* flash = game.GameplayScene().FindComponent<PracticeEntryFlash>(true);
    ASSERT_NE(flash, nullptr);
    Engine::GameObject* image = game.GameplayScene().Find("PracticeFlash");
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->ActiveSelf());

    game.Tap();
    for (int frame = 0; frame < 60 * 20 && practice->Entered() == 0; ++frame)
        game.Driver().Frame();
    ASSERT_EQ(practice->Entered(), 1);
    EXPECT_TRUE(image->ActiveSelf());
    EXPECT_GT(flash->Alpha(), 0.3f);
    for (int frame = 0; frame < 24; ++frame)
        game.Driver().Frame();
    EXPECT_FALSE(image->ActiveSelf());
    EXPECT_EQ(game.State().Phase(), GameplayPhase::Play);
}
