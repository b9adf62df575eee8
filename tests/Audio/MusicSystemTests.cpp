/*
 * Checks which effect answers each happening in a run, and whether it ducks the music. The rig
 * adds enemies, score, pause and a real audio manager to the gameplay rig, then puts one named
 * clip in each effect slot, or several for the chain. Tests raise enemy events, change the score
 * or move the state by hand, and read the started clips in order. The last test has a container
 * build the same systems from the installer's bindings.
 */
#include "Audio/AudioManager.h"
#include "Audio/FakeAudioManager.h"
#include "Audio/GameplayAudioInstaller.h"
#include "Audio/PlaylistPlayer.h"
#include "Audio/SurvivalBgmSystem.h"
#include "Audio/TrackPlayer.h"
#include "Platform/Engine/Injection/Container.h"
#include "Audio/GameplayAudioFixture.h"
#include "Audio/MusicSystem.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Core/PauseController.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemyCollisionEvent.h"
#include "Gameplay/Enemies/EnemySpawnEvent.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Levels/Encounter.h"
#include "Gameplay/Levels/IGameplayAssembler.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Persistence/JsonStateManager.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/Audio/MusicPlayer.h"
#include <gtest/gtest.h>

using Zarnith::EffectsSet;
using Zarnith::EnemyType;

namespace
{
// Returning false means no encounter is ever supplied, so the only enemy events are those a test
// raises.
class NothingToPlay final : public Zarnith::IGameplayAssembler
{
public:
    bool FillEncounter(int&, Zarnith::Encounter&) override { return false; }
};

// The scene's score, enemies, pause and state around the gameplay effects, with the music ducked
// through a real music player.
struct MusicRig : AudioTests::GameplayRig
{
    Moltrask::Persistence::JsonStateManager stateManager;
    // The systems are optional because they can be built only after Build has made the state and
    // events. They are declared in order of dependence, so the music system goes first on
    // destruction, before what it was given.
    std::optional<Zarnith::SaveController> save;
    Zarnith::Encounter::Pool encounters;
    std::optional<Zarnith::Enemy::Pool> enemyPool;
    std::optional<Zarnith::EnemySpawnEvent::Pool> spawns;
    std::optional<Zarnith::EnemyCollisionEvent::Pool> collisions;
    NothingToPlay assembler;
    std::optional<Zarnith::EnemySystem> enemies;
    Zarnith::ScoreSystem::Settings scoreSettings{1, 1, 10}; // the system keeps a reference
    std::optional<Zarnith::ScoreSystem> score;
    std::optional<Zarnith::PauseController> pause;
    std::optional<Moltrask::AudioManager> audio;
    std::optional<Zarnith::MusicSystem> music;
    Zarnith::Enemy* bonus = nullptr;
    Zarnith::Enemy* enemy = nullptr;

    // With zero chain clips the chain slot still holds an effect, only one without clips, unlike a
    // slot set to null.
    void Start(bool isLevel, int chainClips = 5)
    {
        Build(isLevel);
        save.emplace(stateManager);
        enemyPool.emplace();
        // Enemies are components owned by the scene, so the pool only borrows them. The event
        // pools below own their items.
        enemyPool->SetUp([this] { return Engine::BorrowedPoolItem(scene.CreateObject("enemy").AddComponent<Zarnith::Enemy>()); }, {});
        spawns.emplace(*enemyPool);
        spawns->SetUp([] { return Engine::OwnedPoolItem(std::make_unique<Zarnith::EnemySpawnEvent>()); }, {});
        collisions.emplace(*enemyPool);
        collisions->SetUp([] { return Engine::OwnedPoolItem(std::make_unique<Zarnith::EnemyCollisionEvent>()); }, {});
        auto& eye = scene.CreateObject("eye").AddComponent<Zarnith::Orbix>();
        enemies.emplace(encounters, *spawns, *collisions, events, assembler, eye, *state);
        score.emplace(*enemies, scoreSettings, *save, configuration);
        pause.emplace(*state);
        audio.emplace(scene.CreateObject("music").AddComponent<Engine::MusicPlayer>());

        std::vector<std::shared_ptr<const Engine::AudioClip>> chain;
        // Names count from 1, so chain_01 belongs to the first catch. The fixed "0" keeps two
        // digits for up to nine clips.
        for (int i = 1; i <= chainClips; ++i)
            chain.push_back(AudioTests::MakeClip("chain_0" + std::to_string(i), 0.05));
        const auto one = [this](EffectsSet::Slot slot, const char* name) {
            effects->Set(slot, &AddEffect(name, {AudioTests::MakeClip(name, 0.05)}));
        };
        effects->Set(EffectsSet::Slot::ChainEffects, &AddEffect("chain", chain));
        one(EffectsSet::Slot::EnemyKilled, "enemy_killed");
        one(EffectsSet::Slot::EnemyCollected, "enemy_collected");
        one(EffectsSet::Slot::BonusKilled, "bonus_killed");
        one(EffectsSet::Slot::BonusCollected, "bonus_collected");
        one(EffectsSet::Slot::RecordEffects, "record");
        one(EffectsSet::Slot::PauseEffects, "pause");
        one(EffectsSet::Slot::LevelCompleted, "level_completed");
        one(EffectsSet::Slot::LevelFailed, "level_failed");
        one(EffectsSet::Slot::Lost, "lost");
        // Comes last because it takes the effects and all the systems above; the slots are filled
        // by then.
        music.emplace(*effects, *enemies, *score, *pause, *state, *audio);

        bonus = &scene.CreateObject("bonus").AddComponent<Zarnith::Enemy>();
        enemy = &scene.CreateObject("bad").AddComponent<Zarnith::Enemy>();
        // Only this one is given a type; the other keeps its default, which the catch and break
        // events below treat as a bonus.
        enemy->SetType(EnemyType::Bad);
        // The timeline restarts before the score and the state, and Play comes last, so a test
        // begins in a running game with nothing left over from setup.
        events.Restart();
        score->Restart();
        state->Restart();
        state->SetPhase(Zarnith::GameplayPhase::Play);
    }

    // Lets every effect's limits pass before the next happening.
    void Later() { driver.RunFor(0.1); }
};

struct MusicSystemFixture : ::testing::Test, MusicRig
{
};
} // namespace

TEST_F(MusicSystemFixture, CatchesAndBreaksSoundByKind)
{
    Start(true);
    enemies->EnemyKilled.Raise(*enemy);
    enemies->EnemyCollected.Raise(*enemy);
    Later();
    enemies->EnemyKilled.Raise(*bonus); // breaks a combo that was not running: no score change
    EXPECT_EQ(Started(), (std::vector<std::string>{"enemy_killed", "enemy_collected", "bonus_killed"}));
    EXPECT_FALSE(audio->IsDucking());
}

TEST_F(MusicSystemFixture, ChainClimbsOneClipPerCatchAndHoldsAtTheLast)
{
    Start(true);
    // Created after Start, so the count below covers only warnings from the catches.
    Engine::LogCapture log;
    std::vector<std::string> chain;
    for (int i = 0; i < 7; ++i)
    {
        enemies->EnemyCollected.Raise(*bonus);
        // A catch starts two sounds, the chain's and then bonus_collected, so the chain's is the
        // last but one.
        chain.push_back(Started()[Started().size() - 2]); // the chain sound comes before the catch's
        Later();
    }
    EXPECT_EQ(chain, (std::vector<std::string>{"chain_01", "chain_02", "chain_03", "chain_04", "chain_05",
                                                "chain_05", "chain_05"}));
    // Five clips serve seven catches, so the sixth and seventh each log a warning and repeat the
    // last clip.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "No sfx defined for the chain +7 in Normal"));

    // A penalty plays nothing.
    const std::size_t before = journal.Entries().size();
    // Lowering the score directly is a change without a catch, so neither a chain nor a catch
    // sound is due.
    score->SetScore(score->Score() - 3);
    EXPECT_EQ(journal.Entries().size(), before);
}

TEST_F(MusicSystemFixture, NewRecordPlaysTheDuckedRecordInsteadOfTheChain)
{
    Start(false);
    // Set after Start and before the first catch. The total must exceed 1, so a score of 1 only
    // ties and plays the chain, while 1 + 2 = 3 is a record.
    save->State().SetBestScore(1);
    enemies->EnemyCollected.Raise(*bonus); // 1 point: not above the best
    Later();
    enemies->EnemyCollected.Raise(*bonus); // 3 points: the first record of the run
    // The record takes the place of chain_02, and the catch's own sound still follows it.
    EXPECT_EQ(Started(), (std::vector<std::string>{"chain_01", "bonus_collected", "record", "bonus_collected"}));
    EXPECT_TRUE(audio->IsDucking());
}

TEST_F(MusicSystemFixture, PauseAndGameOverSoundsDuckTheMusic)
{
    struct Case
    {
        Zarnith::GameplayResult result;
        const char* sound;
    };
    // The result alone picks the sound: the rig plays a level, yet SurvivalLost is accepted and
    // shares its sound with LevelLost.
    const Case cases[] = {{Zarnith::GameplayResult::SurvivalLost, "lost"},
                          {Zarnith::GameplayResult::LevelLost, "lost"},
                          {Zarnith::GameplayResult::LevelFailed, "level_failed"},
                          {Zarnith::GameplayResult::LevelCompleted, "level_completed"}};
    Start(true);
    pause->Pause();
    EXPECT_TRUE(audio->IsDucking());
    driver.RunFor(0.2);
    pause->Resume();
    // Resuming plays the same effect as pausing, hence two entries.
    EXPECT_EQ(Started(), (std::vector<std::string>{"pause", "pause"}));
    for (const Case& c : cases)
    {
        // Lets the previous 0.05 s sound and its duck end, so the check below speaks for this
        // result's sound.
        driver.RunFor(0.2);
        // The result must be set before GameOver, because the sound is chosen when the phase
        // changes.
        state->SetResult(c.result);
        state->GameOver();
        EXPECT_EQ(Started().back(), c.sound);
        EXPECT_TRUE(audio->IsDucking());
        // Back to Play, so that the next GameOver is again a change of phase.
        state->SetPhase(Zarnith::GameplayPhase::Play);
    }
}

TEST_F(MusicSystemFixture, MissingEffectsSilenceTheirHappening)
{
    // Covers two ways to be missing: the chain effect has no clips, and the two slots below are
    // null.
    Start(true, 0);
    effects->Set(EffectsSet::Slot::BonusCollected, nullptr);
    effects->Set(EffectsSet::Slot::PauseEffects, nullptr);
    Engine::LogCapture log;
    enemies->EnemyCollected.Raise(*bonus);
    pause->Pause();
    EXPECT_TRUE(Started().empty());
    // An empty chain is silent without a warning, unlike one that is merely too short for the
    // catch.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    // Ducking belongs to the effect, so a pause without one leaves the music at its level.
    EXPECT_FALSE(audio->IsDucking());
}

TEST(GameplayAudioInstallerTests, BindsTheSceneSound)
{
    for (const bool survival : {false, true})
    {
        SCOPED_TRACE(survival);
        MusicRig rig;
        rig.Start(!survival);
        rig.music.reset(); // the container makes its own
        // Knows only play_a, as no music is expected to start here; the ducking uses the rig's
        // real manager.
        AudioTests::FakeAudioManager fakeMusic{{"play_a"}};
        Moltrask::TrackPlayer tracks{fakeMusic};
        Moltrask::PlaylistPlayer playlists{tracks};
        Engine::Container game;
        game.BindInstance(*rig.audio);
        game.Bind<Moltrask::IPlaylistPlayer>().FromInstance(playlists);
        // A child of the game container, so bindings missing here, such as the audio manager and
        // playlists, are looked up in the parent.
        Engine::Container container(&game);
        container.BindInstance(*rig.state);
        container.BindInstance(rig.events);
        container.BindInstance(*rig.enemies);
        container.BindInstance(*rig.score);
        container.BindInstance(*rig.pause);
        container.BindInstance(std::make_shared<Zarnith::DrumSystem::Settings>());
        Zarnith::GameplayAudioInstaller installer(*rig.effects, survival);
        installer.InstallBindings(container);
        // Lets the test restart the drum through the interface; it has to be bound before Build.
        container.Bind<Zarnith::IRestartable>().To<Zarnith::DrumSystem>();
        container.Build();

        // The survival music must exist in survival and be absent in a level.
        EXPECT_EQ(container.TryResolve<Zarnith::SurvivalBgmSystem>() != nullptr, survival);
        // The timeline is cleared before the drum restarts, since the drum lays its first stroke
        // on it.
        rig.events.Restart();
        container.Resolve<Zarnith::IRestartable>().Restart();
        EXPECT_EQ(rig.list.Count(), 1); // the drum's first stroke
        rig.enemies->EnemyKilled.Raise(*rig.enemy);
        // Exactly one entry shows that Build created the music system without anyone asking for
        // it, and that no second one is listening.
        EXPECT_EQ(rig.Started(), std::vector<std::string>{"enemy_killed"});
        rig.events.Restart(); // the scene's timeline goes with its pool
    }
}
