#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Persistence/Preferences.h"
#include "Support/PlayableGame.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Progression/HighContrastSkins.h"

using namespace Zarnith;

namespace
{
// The most shards alive at once over some seconds of the fullest field, the bot breaking enemies.
int MostShards(bool reducedMotion)
{
    TestSupport::PlayableGame game = TestSupport::PlayableGame::FullField();
    Preferences::SetReducedMotion(reducedMotion);
    int most = 0;
    for (int frame = 0; frame < 8 * 60; ++frame)
    {
        game.Driver().Frame();
        int alive = 0;
        for (Engine::ParticleSystem* particles : game.GameplayScene().FindComponents<Engine::ParticleSystem>())
            alive += particles->ParticleCount();
        most = std::max(most, alive);
    }
    EXPECT_GT(game.Gameplay()->Resolve<ScoreSystem>().Score(), 0);
    return most;
}

std::set<Engine::ShapeKind> KindsOf(const Engine::Sprite& sprite)
{
    std::set<Engine::ShapeKind> kinds;
    for (const Engine::SpriteShape& shape : sprite.Shapes())
        kinds.insert(shape.kind);
    return kinds;
}
} // namespace

TEST(ReducedMotion, EnemiesBreakWithoutABurstOfShards)
{
    EXPECT_GT(MostShards(false), 0);
    EXPECT_EQ(MostShards(true), 0);
}

// With high contrast the field turns black and white, every bonus and enemy spawned wears the
// palette's sprite of its kind, and the two kinds share no shape, so they differ even to an eye
// that cannot tell their colours apart.
TEST(HighContrast, BonusesAndEnemiesDifferByShape)
{
    TestSupport::PlayableGame game = TestSupport::PlayableGame::FullField();
    const auto* field = game.GameplayScene().Find("Field")->GetComponent<Engine::SpriteRenderer>();
    const auto plainField = field->GetSprite();
    Preferences::SetHighContrast(true);
    EXPECT_NE(field->GetSprite(), plainField) << "the field takes the palette at once";
    game.Driver().RunFor(4.0);
    std::set<EnemyType> seen;
    for (Enemy* enemy : game.Gameplay()->Resolve<EnemySystem>().SpawnedEnemies())
    {
        const auto* renderer = enemy->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->GetSprite(), HighContrastSkins::SpriteOf(enemy->Type()));
        seen.insert(enemy->Type());
    }
    EXPECT_EQ(seen.size(), 2u);
    std::set<Engine::ShapeKind> shared;
    const auto bonus = KindsOf(*HighContrastSkins::SpriteOf(EnemyType::Good));
    const auto enemy = KindsOf(*HighContrastSkins::SpriteOf(EnemyType::Bad));
    std::set_intersection(bonus.begin(), bonus.end(), enemy.begin(), enemy.end(), std::inserter(shared, shared.end()));
    EXPECT_TRUE(shared.empty());

    // Switched off, new spawns wear the selected skins again.
    Preferences::SetHighContrast(false);
    game.Driver().RunFor(3.0);
    const Enemy& newest = *game.Gameplay()->Resolve<EnemySystem>().SpawnedEnemies().back();
    EXPECT_NE(newest.GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>()->GetSprite(),
              HighContrastSkins::SpriteOf(newest.Type()));
    EXPECT_EQ(field->GetSprite(), plainField);
}

// A visual offset draws each enemy further along its road than play has it, and play goes on
// exactly as without it.
TEST(VisualOffset, DrawsArrivalsAheadAndLeavesPlayAlone)
{
    struct Run
    {
        int score;
        float leadSeen;
    };
    const auto play = [](double visualOffset) {
        TestSupport::PlayableGame game = TestSupport::PlayableGame::FullField();
        game.Driver().Frames(2);
        Preferences::SetVisualOffset(visualOffset);
        Run run{0, 0.0f};
        for (int frame = 0; frame < 10 * 60; ++frame)
        {
            game.Driver().Frame();
            for (Enemy* enemy : game.Gameplay()->Resolve<EnemySystem>().SpawnedEnemies())
            {
                const float actual = enemy->GetTransform().Position().XY().Magnitude();
                const auto* look = enemy->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>();
                run.leadSeen = std::max(run.leadSeen, actual - look->GetTransform().Position().XY().Magnitude());
            }
        }
        run.score = game.Gameplay()->Resolve<ScoreSystem>().Score();
        return run;
    };
    const Run plain = play(0.0);
    const Run ahead = play(0.1);
    EXPECT_EQ(plain.leadSeen, 0.0f);
    EXPECT_GT(ahead.leadSeen, 0.1f); // nearer the eye by at least a tenth of a unit
    EXPECT_GT(plain.score, 0);
    EXPECT_EQ(ahead.score, plain.score);
}
