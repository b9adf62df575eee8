/*
 * Runs or cancels an enemy's arrival and returns the event to its pool either way.
 */
#include "Gameplay/Enemies/EnemyCollisionEvent.h"

namespace Zarnith
{
void EnemyCollisionEvent::Execute()
{
    if (m_listener != nullptr)
        m_listener->OnEnemyCollided(*m_enemy);
    EnemyCollided.Raise(*m_enemy);
    OnExecuted();
    // Last, because a returned event can be handed out again, which clears its subscribers and
    // replaces its enemy.
    m_eventPool->Despawn(*this);
}

void EnemyCollisionEvent::Cancel()
{
    OnCanceled();
    m_eventPool->Despawn(*this);
}

void EnemyCollisionEvent::Pool::Reinitialize(double position, Zarnith::Enemy& enemy, EnemyCollisionEvent& event)
{
    event.SetPosition(position);
    event.m_enemy = &enemy;
    event.EnemyCollided.Clear();
    event.Canceled.Clear();
    event.Executed.Clear();
    event.m_listener = nullptr;
}

void EnemyCollisionEvent::Pool::OnCreated(EnemyCollisionEvent& event)
{
    // Set once per event and kept across reuses.
    event.m_eventPool = this;
}
} // namespace Zarnith
