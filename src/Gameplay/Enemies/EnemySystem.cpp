/*
 * Runs the level as a chain: when the first spawn event of an encounter executes, the assembler is
 * asked for the next encounter and its spawns are scheduled. An enemy that spawns is registered
 * here and gets its collision event in the same step. When the assembler has nothing left, the
 * end-of-level event is scheduled instead, and a failed read schedules the error event; either way
 * the chain stops. Restart() starts it again from interval 0.
 */
#include "Gameplay/Enemies/EnemySystem.h"

#include <algorithm>
#include <exception>

#include "Gameplay/Core/Angle.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayMetrics.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/GameplayUtility.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Levels/IGameplayAssembler.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Transform.h"

namespace Zarnith
{
EnemySystem::EnemySystem(Encounter::Pool& encounterPool, EnemySpawnEvent::Pool& spawnPool,
                         EnemyCollisionEvent::Pool& collisionPool, GameplayEvents& events, IGameplayAssembler& assembler,
                         Orbix& eye, GameplayState& state, Settings settings)
    : m_spawnPool(spawnPool), m_collisionPool(collisionPool), m_encounterPool(encounterPool), m_events(events),
      m_assembler(assembler), m_eye(eye), m_state(state), m_gameOverEvent([this] { EnemiesFinished.Raise(); }),
      m_levelErrorEvent([this] { LevelError.Raise(m_levelError); }), m_settings(settings)
{
    m_spawnedEnemies.reserve(64);
    state.Continued.Add(this, &EnemySystem::RemoveEnemies);
}

EnemySystem::~EnemySystem() { m_state.Continued.RemoveAll(this); }

void EnemySystem::Restart()
{
    m_index = 0;
    for (Enemy* enemy : m_spawnedEnemies)
        m_spawnPool.EnemyPool().Despawn(*enemy);
    m_spawnedEnemies.clear();
    m_levelError.clear();
    PlanNextSpawn();
}

void EnemySystem::PlanNextSpawn()
{
    Encounter& encounter = m_encounterPool.Spawn();
    bool filled = false;
    try
    {
        // The assembler advances m_index past the interval it read, so the spawns below use the
        // advanced value.
        filled = m_assembler.FillEncounter(m_index, encounter);
    }
    catch (const std::exception& error)
    {
        m_encounterPool.Despawn(encounter);
        ReportLevelError(error.what());
        return;
    }
    if (filled)
    {
        // One event per encounter plans the next one, so a move with several births plans once.
        bool first = true;
        for (const auto& [location, type] : encounter)
        {
            EnemySpawnEvent& spawn = m_spawnPool.Spawn(m_index, location, type);
            spawn.SetListener(this);
            spawn.SetPlansNextSpawn(first);
            first = false;
            m_events.AddEvent(spawn);
        }
    }
    else
    {
        const double seconds = GameplayUtility::SecondsPerInterval();
        // With m_index 10, 0.5 s per interval and the default waits of 4 intervals and 1 s, this
        // is 0.5 * (10 + 4 + 2) + 1 = 9 s.
        m_gameOverEvent.SetPosition(seconds * static_cast<double>(m_index + m_settings.WaitIntervalsAfterLevelFinished + 2) +
                                    m_settings.WaitAfterLevelFinished);
        m_events.AddEvent(m_gameOverEvent);
    }
    // The spawn events hold their own corner and type, so the encounter can go back at once.
    m_encounterPool.Despawn(encounter);
}

// The error reaches the run through the timeline, so it ends the run while playing even when the
// first move of a level is the malformed one.
void EnemySystem::ReportLevelError(const char* message)
{
    Engine::Debug::LogError("{0}", message);
    // Copied because the text belongs to the caught exception, which is gone by the time the event
    // runs.
    m_levelError = message;
    m_levelErrorEvent.SetPosition(m_events.Position());
    m_events.AddEvent(m_levelErrorEvent);
}

void EnemySystem::OnEnemySpawned(EnemySpawnEvent&, Enemy& enemy)
{
    RegisterEnemy(enemy);
    PlanCollision(enemy);
}

void EnemySystem::OnSpawnExecuted(EnemySpawnEvent& event)
{
    if (event.PlansNextSpawn())
        PlanNextSpawn();
}

void EnemySystem::RegisterEnemy(Enemy& enemy)
{
    enemy.SetOwner(this);
    m_spawnedEnemies.push_back(&enemy);
}

void EnemySystem::PlanCollision(Enemy& enemy)
{
    // Counted from the enemy's index rather than the current time, so a late frame does not shift
    // the arrival.
    const double position = static_cast<double>(enemy.Index() + GameplayMetrics::EnemiesIntervalsLifetime() + 2) *
                            GameplayUtility::SecondsPerInterval();
    EnemyCollisionEvent& collision = m_collisionPool.Spawn(position, enemy);
    collision.SetListener(this);
    m_events.AddEvent(collision);
}

void EnemySystem::OnEnemyCollided(Enemy& enemy)
{
    const Moltrask::Angle angle = Moltrask::Angle::FromPosition(enemy.GetTransform().LocalPosition().XY());
    // At the arrival's exact time, whatever the step or frame that runs it.
    if (m_eye.IsEmptyAtAngle(angle, m_events.ClockTimeAt(m_events.Position())))
        enemy.Collect();
    else
        enemy.Kill();
}

void EnemySystem::DespawnEnemy(Enemy& enemy)
{
    const auto found = std::find(m_spawnedEnemies.begin(), m_spawnedEnemies.end(), &enemy);
    // An enemy that is no longer listed is ignored, so it is not returned to the pool twice.
    if (found == m_spawnedEnemies.end())
        return;
    m_spawnedEnemies.erase(found);
    m_spawnPool.EnemyPool().Despawn(enemy);
}

void EnemySystem::RemoveEnemies()
{
    m_events.CancelPlannedCollisions();
    // Each Remove() has to lead back to DespawnEnemy(), which shortens the list; the front is read
    // anew because that erase invalidates iterators.
    while (!m_spawnedEnemies.empty())
        m_spawnedEnemies.front()->Remove();
}
} // namespace Zarnith
