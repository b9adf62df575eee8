/*
 * Builds whole games through PlayableGame and checks how the gameplay scene is put together, torn
 * down and run. Most tests launch survival or a level, read the scene's container while the run
 * still waits in Setup, then tap and drive frames to see the composed parts at work. A default
 * GameLaunch means survival, and a level id makes it a level. The restart order gets the closest
 * look, because later systems rely on what earlier ones have already reset. The last two tests use
 * the bot to reach states that need a long run: a raised time scale and a warmed-up field.
 */
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "Audio/DrumSystem.h"
#include "Audio/EffectsSet.h"
#include "Audio/MusicSystem.h"
#include "Audio/PlaySfxEvent.h"
#include "Audio/SoundEffect.h"
#include "Audio/SurvivalBgmSystem.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/RunSeed.h"
#include "Scenes/Gameplay/GameplayInstaller.h"
#include "Gameplay/Core/GameplayMetrics.h"
#include "Gameplay/Core/GameplayUtility.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Core/Timeout.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Enemies/SpiralMovement.h"
#include "Gameplay/Levels/SurvivalAssembler.h"
#include "Gameplay/Levels/SurvivalTimeScaler.h"
#include "Gameplay/Scoring/ComboView.h"
#include "Gameplay/Scoring/ComboViewSystem.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Gameplay/Scoring/ScoreView.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Support/PlayableGame.h"
#include "Support/AllocationCounter.h"

using namespace Zarnith;

namespace
{
// The container hands out restartables by interface only, so the concrete type is asked for at run
// time. A null entry answers false and fails the expectation rather than crashing.
template <class T>
bool Is(IRestartable* restartable)
{
    return dynamic_cast<T*>(restartable) != nullptr;
}

// Fields other than the id and the mode keep their defaults, so there is no bot here and the run
// waits in Setup for a tap.
GameLaunch LevelLaunch(int id, GameplayMode mode = GameplayMode::Normal)
{
    GameLaunch launch;
    launch.levelId = id;
    launch.mode = mode;
    return launch;
}
} // namespace

// The scene composes as one restart order, configuration and set of pools for each way to play.
TEST(GameplayScene, ComposesLevelsAndSurvivalInTheirRestartOrder)
{
    const struct
    {
        const char* name;
        GameLaunch launch;
        GameplayType type;
        GameplayMode mode;
        float secondsPerInterval; // 0: the survival settings
        bool audio;
    } cases[] = {
        {"survival", GameLaunch{}, GameplayType::Survival, GameplayMode::Normal, 0.0f, false},
        {"level 3", LevelLaunch(3), GameplayType::Level, GameplayMode::Normal, 0.58f, false},
        {"level 12 spiral", LevelLaunch(12, GameplayMode::Spiral), GameplayType::Level, GameplayMode::Spiral, 0.5f, false},
        {"survival with audio", GameLaunch{}, GameplayType::Survival, GameplayMode::Normal, 0.0f, true},
        {"level 3 with audio", LevelLaunch(3), GameplayType::Level, GameplayMode::Normal, 0.58f, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each row gets its own game, destroyed at the end of the iteration. The configuration and
        // metrics below come from static calls, so they must be read while this row's game is
        // alive.
        TestSupport::PlayableGame game(c.launch, c.audio);
        Engine::Container* gameplay = game.Gameplay();
        ASSERT_NE(gameplay, nullptr);
        EXPECT_EQ(game.State().Phase(), GameplayPhase::Setup);

        const GameplayConfiguration* configuration = GameplayUtility::Configuration();
        ASSERT_NE(configuration, nullptr);
        EXPECT_EQ(configuration->GameplayType(), c.type);
        EXPECT_EQ(configuration->GameplayMode(), c.mode);
        // Survival rows carry 0 and take the interval from the settings bound in the container;
        // level rows state theirs outright.
        const float expected =
            c.secondsPerInterval > 0.0f ? c.secondsPerInterval
                                        : gameplay->Resolve<SurvivalAssembler::Settings>().SecondsPerInterval;
        EXPECT_FLOAT_EQ(configuration->SecondsPerInterval(), expected);
        EXPECT_FLOAT_EQ(GameplayMetrics::EyeRadius(), 1.25f);
        EXPECT_FLOAT_EQ(GameplayMetrics::EnemySide(), 0.75f);
        // An enemy's way from spawn to death lasts five intervals: 5 * 0.58 = 2.9 s in level 3, 5
        // * 0.5 = 2.5 s in level 12.
        EXPECT_FLOAT_EQ(GameplayMetrics::SpawnToDeathDuration(), 5.0f * expected);

        // The drum restarts after the timeline it plans on, and only when audio is on.
        std::vector<IRestartable*> order = gameplay->ResolveAll<IRestartable>();
        const bool survival = c.type == GameplayType::Survival;
        // Ten entries for survival with audio, nine for level 3 with audio, one less for each when
        // silent. A wrong size stops the test here, before the indexing below could run past the
        // end.
        ASSERT_EQ(order.size(), (survival ? 9u : 8u) + (c.audio ? 1u : 0u));
        // Each check consumes one slot, so the optional time scaler and drum shift everything
        // behind them without separate index tables.
        std::size_t i = 0;
        if (survival)
        {
            EXPECT_TRUE(Is<SurvivalTimeScaler>(order[i++]));
        }
        // The run's seed before anything that draws from the generator.
        EXPECT_TRUE(Is<RunSeed>(order[i++]));
        EXPECT_TRUE(Is<ScoreSystem>(order[i++]));
        EXPECT_TRUE(Is<ScoreView>(order[i++]));
        EXPECT_TRUE(Is<ComboViewSystem>(order[i++]));
        EXPECT_TRUE(Is<GameplayEvents>(order[i++]));
        if (c.audio)
        {
            EXPECT_TRUE(Is<DrumSystem>(order[i++]));
        }
        EXPECT_TRUE(Is<EnemySystem>(order[i++]));
        EXPECT_TRUE(Is<Orbix>(order[i++]));
        EXPECT_TRUE(Is<GameplayState>(order[i++]));

        // With audio off none of the scene's sound exists; with it on, the set carries the drum.
        EXPECT_EQ(gameplay->TryResolve<MusicSystem>() != nullptr, c.audio);
        EXPECT_EQ(gameplay->TryResolve<DrumSystem>() != nullptr, c.audio);
        EXPECT_EQ(gameplay->TryResolve<PlaySfxEvent::Pool>() != nullptr, c.audio);
        EXPECT_EQ(gameplay->TryResolve<SurvivalBgmSystem>() != nullptr, c.audio && survival);
        EffectsSet* effects = gameplay->TryResolve<EffectsSet>();
        // Stops on a mismatch, so the null check below skips the set only in the silent rows.
        ASSERT_EQ(effects != nullptr, c.audio);
        if (effects != nullptr)
        {
            ASSERT_NE(effects->IntervalSfx(), nullptr);
            EXPECT_EQ(effects->IntervalSfx()->Clips().size(), 2u); // downbeat and beat
        }

        // Only the combo labels are made ahead; every other pool waits to be asked.
        auto& combo = gameplay->Resolve<ComboView::Pool>();
        EXPECT_EQ(combo.NumTotal(), 3);
        // Total and inactive being equal means that no label is in use before the run starts.
        EXPECT_EQ(combo.NumInactive(), 3);
        EXPECT_EQ(gameplay->Resolve<Enemy::Pool>().NumTotal(), 0);
        EXPECT_EQ(gameplay->Resolve<Timeout::Pool>().NumTotal(), 0);
        // The first encounter is planned on an otherwise empty timeline.
        EXPECT_GT(gameplay->Resolve<GameplayEvents>().Events().Count(), 0);

        game.Tap();
        // Four intervals is less than the five from spawn to death, so an enemy spawned since the
        // tap has not used up its time. In level 3 that is 2.32 s of a 2.9 s life.
        game.Driver().RunFor(4.0 * expected);
        ASSERT_FALSE(gameplay->Resolve<EnemySystem>().SpawnedEnemies().empty());
        Enemy& enemy = *gameplay->Resolve<EnemySystem>().SpawnedEnemies().front();
        // Compared as an equality, so the component must be present in spiral mode and absent in
        // normal mode.
        EXPECT_EQ(enemy.GetGameObject().GetComponent<SpiralMovement>() != nullptr, c.mode == GameplayMode::Spiral);
        // Dressed in the selected skin of its kind.
        auto* renderer = enemy.GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_NE(renderer->GetSprite(), nullptr);
    }
}

// With sound on the drum restarts right after the timeline, before the enemies plan on it.
TEST(GameplayScene, SoundOnPutsTheDrumAfterTheTimeline)
{
    for (bool survival : {true, false})
    {
        SCOPED_TRACE(survival ? "survival" : "level 1");
        TestSupport::PlayableGame game(survival ? GameLaunch{} : LevelLaunch(1), /*audio*/ true);
        ASSERT_NE(game.Gameplay(), nullptr);
        const std::vector<IRestartable*> order = game.Gameplay()->ResolveAll<IRestartable>();
        ASSERT_EQ(order.size(), survival ? 10u : 9u);
        // The time scaler leads the survival order and moves the timeline from index 4 to 5.
        const std::size_t timeline = survival ? 5 : 4;
        EXPECT_TRUE(Is<GameplayEvents>(order[timeline]));
        EXPECT_TRUE(Is<DrumSystem>(order[timeline + 1]));
        EXPECT_TRUE(Is<EnemySystem>(order[timeline + 2]));
        EXPECT_NE(game.Gameplay()->TryResolve<MusicSystem>(), nullptr);
        EXPECT_EQ(game.Gameplay()->TryResolve<SurvivalBgmSystem>() != nullptr, survival);
        game.Tap();
        game.Driver().RunFor(3.0);
        EXPECT_EQ(game.State().Phase(), GameplayPhase::Play);
    }
}

TEST(GameplayScene, LevelResourceNamesHaveAtLeastTwoDigits)
{
    EXPECT_EQ(GameplayInstaller::LevelResourceName(3), "Level03");
    EXPECT_EQ(GameplayInstaller::LevelResourceName(12), "Level12");
    EXPECT_EQ(GameplayInstaller::LevelResourceName(123), "Level123");
}

// Leaving survival mid-run gives the engine its normal speed back.
TEST(GameplayScene, LeavingSurvivalResetsTheTimeScale)
{
    GameLaunch launch;
    // The bot starts and plays the run, so no tap is needed.
    launch.autoplay = true;
    TestSupport::PlayableGame game(launch);
    game.Driver().RunFor(60.0);
    // Proves the run really sped up; without it the final check would also pass if the scale had
    // never moved.
    EXPECT_GT(Engine::Time::TimeScale(), 1.05f);
    game.Driver().App().GetSceneManager().UnloadSceneAsync(GameplayScene::kName);
    // The unload is asynchronous, so frames must pass before the scene is gone.
    game.Driver().Frames(2);
    EXPECT_EQ(game.Gameplay(), nullptr);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// Once a survival run has warmed up, a frame of play makes no heap allocation, silent or with
// the drum, the effects and the music.
TEST(GameplayScene, SurvivalFramesAllocateNothingAfterWarmUp)
{
    const struct
    {
        bool audio;
        AudioType type;
    } cases[] = {{false, AudioType::Sfx}, {true, AudioType::Sfx}, {true, AudioType::Music}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "audio " << c.audio << " music " << (c.type == AudioType::Music));
        GameLaunch launch;
        launch.autoplay = true;
        // A fixed seed keeps the run repeatable, so a stray allocation shows up again on the next
        // execution.
        launch.seed = 11u;
        TestSupport::PlayableGame game(launch, c.audio, [&c] { Preferences::SetAudioType(c.type); });
        game.Driver().RunFor(90.0);
        // A run that had already ended would leave the count below measuring something other than
        // play.
        ASSERT_EQ(game.State().Phase(), GameplayPhase::Play);
        // Pending saves are finished before counting starts, so their allocations are not charged
        // to the frames.
        game.SettleSaves();
        TestSupport::AllocationScope allocations;
        // 1200 frames are 20 s at 60 frames a second.
        game.Driver().Frames(1200);
        EXPECT_EQ(allocations.Count(), 0u);
        // Still in play at the end, so the counted frames all belong to the run and not to a game
        // over.
        EXPECT_EQ(game.State().Phase(), GameplayPhase::Play);
    }
}
