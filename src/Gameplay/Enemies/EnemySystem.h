#pragma once
#include <string>
#include <vector>

#include "Common/Event.h"
#include "Gameplay/Core/CallbackEvent.h"
#include "Gameplay/Core/IRestartable.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemyCollisionEvent.h"
#include "Gameplay/Enemies/EnemySpawnEvent.h"
#include "Gameplay/Levels/Encounter.h"
#include "Platform/Engine/Math.h"

namespace Zarnith
{
class GameplayEvents;
class GameplayState;
class IGameplayAssembler;
class Orbix;

// Part of the game's settings asset.
struct EnemySystemSettings
{
    // Beat intervals, then seconds, between the end of the moves and the end-of-level event.
    int WaitIntervalsAfterLevelFinished = 4;
    float WaitAfterLevelFinished = 1.0f;

    static constexpr Engine::Range kWaitIntervalsRange{0, 64};
    static constexpr Engine::Range kWaitSecondsRange{0, 60};
};

// Turns the assembler's encounters into spawn and arrival events on the timeline, keeps the living
// enemies and decides at each arrival whether the eye let the enemy in (collected) or not (killed).
class EnemySystem : public IRestartable,
                    private Enemy::IOwner,
                    private EnemySpawnEvent::IListener,
                    private EnemyCollisionEvent::IListener
{
public:
    using Settings = EnemySystemSettings;

    EnemySystem(Encounter::Pool& encounterPool, EnemySpawnEvent::Pool& spawnPool, EnemyCollisionEvent::Pool& collisionPool,
                GameplayEvents& events, IGameplayAssembler& assembler, Orbix& eye, GameplayState& state,
                Settings settings = {});
    ~EnemySystem() override;
    EnemySystem(const EnemySystem&) = delete;
    EnemySystem& operator=(const EnemySystem&) = delete;

    void Restart() override;

    const std::vector<Enemy*>& SpawnedEnemies() const { return m_spawnedEnemies; }
    int NextInterval() const { return m_index; }
    // The message of the malformed move that ended the run, if any.
    const std::string& LevelErrorMessage() const { return m_levelError; }

    Moltrask::Event<> EnemiesFinished;
    Moltrask::Event<Enemy&> EnemyRemoved;
    Moltrask::Event<Enemy&> EnemyKilled;
    Moltrask::Event<Enemy&> EnemyCollected;
    // The level cannot be read on; raised from the timeline while playing, once per run.
    Moltrask::Event<const std::string&> LevelError;

private:
    void PlanNextSpawn();
    void PlanCollision(Enemy& enemy);
    void RegisterEnemy(Enemy& enemy);
    void RemoveEnemies();
    void ReportLevelError(const char* message);

    void OnEnemyCollected(Enemy& enemy) override { EnemyCollected.Raise(enemy); }
    void OnEnemyKilled(Enemy& enemy) override { EnemyKilled.Raise(enemy); }
    void OnEnemyRemoved(Enemy& enemy) override { EnemyRemoved.Raise(enemy); }
    void DespawnEnemy(Enemy& enemy) override;
    void OnEnemySpawned(EnemySpawnEvent& event, Enemy& enemy) override;
    void OnSpawnExecuted(EnemySpawnEvent& event) override;
    void OnEnemyCollided(Enemy& enemy) override;

    int m_index = 0;
    double m_lastArrival = 0.0;
    std::vector<Enemy*> m_spawnedEnemies;
    EnemySpawnEvent::Pool& m_spawnPool;
    EnemyCollisionEvent::Pool& m_collisionPool;
    Encounter::Pool& m_encounterPool;
    GameplayEvents& m_events;
    IGameplayAssembler& m_assembler;
    Orbix& m_eye;
    GameplayState& m_state;
    CallbackEvent m_gameOverEvent;
    CallbackEvent m_levelErrorEvent;
    std::string m_levelError;
    Settings m_settings;
};
} // namespace Zarnith
