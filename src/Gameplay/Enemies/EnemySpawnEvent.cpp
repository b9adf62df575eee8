/*
 * Takes an enemy from its pool when the event executes, tells the listener and the subscribers,
 * then returns the event to its own pool. Canceling brings no enemy but still returns the event.
 */
#include "Gameplay/Enemies/EnemySpawnEvent.h"

#include "Gameplay/Core/GameplayUtility.h"

namespace Zarnith
{
void EnemySpawnEvent::Execute()
{
    Spawn();
    if (m_listener != nullptr)
        m_listener->OnSpawnExecuted(*this);
    OnExecuted();
    // Comes last because a despawned event may be handed out again.
    m_eventPool->Despawn(*this);
}

void EnemySpawnEvent::Cancel()
{
    OnCanceled();
    m_eventPool->Despawn(*this);
}

Enemy& EnemySpawnEvent::Spawn()
{
    Enemy& enemy = m_pool->Spawn(m_enemyIndex, m_spawnLocation, m_type);
    if (m_listener != nullptr)
        m_listener->OnEnemySpawned(*this, enemy);
    EnemySpawned.Raise(enemy);
    return enemy;
}

void EnemySpawnEvent::Pool::Reinitialize(int index, Zarnith::SpawnLocation location, EnemyType type, EnemySpawnEvent& event)
{
    event.m_enemyIndex = index;
    event.SetPosition(GameplayUtility::GetTimePosition(index));
    event.EnemySpawned.Clear();
    event.Canceled.Clear();
    event.Executed.Clear();
    // The listener is dropped on reuse, so whoever takes an event from the pool must set it again.
    event.m_listener = nullptr;
    event.m_plansNextSpawn = false;
    event.m_spawnLocation = location;
    event.m_type = type;
}

void EnemySpawnEvent::Pool::OnCreated(EnemySpawnEvent& event)
{
    event.m_pool = &m_enemyPool;
    event.m_eventPool = this;
}
} // namespace Zarnith
