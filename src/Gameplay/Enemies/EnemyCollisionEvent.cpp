#include "Gameplay/Enemies/EnemyCollisionEvent.h"

namespace Zarnith
{
void EnemyCollisionEvent::Execute()
{
    if (m_listener != nullptr)
        m_listener->OnEnemyCollided(*m_enemy);
    EnemyCollided.Raise(*m_enemy);
    OnExecuted();
    m_eventPool->Despawn(*this);
}

void EnemyCollisionEvent::Cancel()
{
    OnCanceled();
    m_eventPool->Despawn(*this);
}

EnemyCollisionEvent& EnemyCollisionEvent::Pool::Spawn(float position, Zarnith::Enemy& enemy)
{
    EnemyCollisionEvent& event = TakeItem();
    event.SetPosition(position);
    event.m_enemy = &enemy;
    event.EnemyCollided.Clear();
    event.Canceled.Clear();
    event.Executed.Clear();
    event.m_listener = nullptr;
    return event;
}

EnemyCollisionEvent& EnemyCollisionEvent::Pool::Create()
{
    m_owned.push_back(std::make_unique<EnemyCollisionEvent>());
    return *m_owned.back();
}

void EnemyCollisionEvent::Pool::OnCreated(EnemyCollisionEvent& event)
{
    event.m_eventPool = this;
}
} // namespace Zarnith
