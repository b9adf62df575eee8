#include <gtest/gtest.h>

#include <string>

#include "Gameplay/Scoring/GameplayStats.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/TextLabel.h"
#include "Platform/Engine/Transform.h"
#include "Scenes/Gameplay/BonusLossMarks.h"
#include "Support/PlayableGame.h"

using namespace Zarnith;

namespace
{
// After one tap the eye is open towards the top left and the bottom right: the two bonuses from
// there are collected (+1, +2) and the one from the top right breaks on its closed side.
constexpr const char* kTwoInThenABreak = "A0 D0 B0";

struct Field
{
    explicit Field(const char* level) : game(TestSupport::PlayableGame::WithLevel(level, false))
    {
        game.Tap();
        marks = game.GameplayScene().FindComponent<BonusLossMarks>();
    }
    int Broken() { return static_cast<int>(game.Gameplay()->Resolve<GameplayStats>().BonusKilled()); }
    void RunUntilABreak()
    {
        for (int frame = 0; frame < 600 && Broken() == 0; ++frame)
            game.Driver().Frame();
    }
    Engine::TextLabel& Label(SpawnLocation corner) { return *marks->Label(corner); }
    bool Shown(SpawnLocation corner) { return Label(corner).GetGameObject().ActiveSelf(); }
    Engine::Vector3 Where(SpawnLocation corner) { return Label(corner).GetTransform().Position(); }

    TestSupport::PlayableGame game;
    BonusLossMarks* marks = nullptr;
};
} // namespace

// The loss shows at the side where the bonus broke, moving out towards its corner for a second,
// then goes; under reduced motion it stays where it came up.
TEST(BonusLossMarks, TheLossShowsWhereTheBonusBrokeAndGoesAfterASecond)
{
    for (const bool reduced : {false, true})
    {
        SCOPED_TRACE(reduced);
        Field field(kTwoInThenABreak);
        Preferences::SetReducedMotion(reduced);
        ASSERT_NE(field.marks, nullptr);
        field.RunUntilABreak();
        ASSERT_EQ(field.Broken(), 1);
        EXPECT_EQ(field.game.Gameplay()->Resolve<ScoreSystem>().Score(), 0);
        ASSERT_TRUE(field.Shown(SpawnLocation::TopRight));
        EXPECT_EQ(field.Label(SpawnLocation::TopRight).Block().Text(), "-3");
        for (const SpawnLocation other : {SpawnLocation::TopLeft, SpawnLocation::BottomLeft, SpawnLocation::BottomRight})
            EXPECT_FALSE(field.Shown(other));
        const Engine::Vector3 first = field.Where(SpawnLocation::TopRight);
        EXPECT_GT(first.x, 1.0f);
        EXPECT_GT(first.y, 1.0f);

        field.game.Driver().RunFor(0.5);
        ASSERT_TRUE(field.Shown(SpawnLocation::TopRight));
        const Engine::Vector3 later = field.Where(SpawnLocation::TopRight);
        if (reduced)
            EXPECT_EQ(later.x, first.x);
        else
            EXPECT_GT(later.x, first.x + 0.2f);
        EXPECT_NEAR(later.x, later.y, 1e-3f); // on the corner's diagonal
        EXPECT_GT(field.Label(SpawnLocation::TopRight).GetColor().a, 0.5f);

        field.game.Driver().RunFor(0.6);
        EXPECT_FALSE(field.Shown(SpawnLocation::TopRight));
    }
}

// A break that finds the score at 0 takes nothing back, and says nothing.
TEST(BonusLossMarks, ABreakAtAScoreOfZeroShowsNothing)
{
    Field field("B0");
    field.RunUntilABreak();
    ASSERT_EQ(field.Broken(), 1);
    for (const SpawnLocation corner :
         {SpawnLocation::TopLeft, SpawnLocation::TopRight, SpawnLocation::BottomLeft, SpawnLocation::BottomRight})
        EXPECT_FALSE(field.Shown(corner));
}
