#include "Gameplay/Core/GameplayEvents.h"

#include "Gameplay/Enemies/EnemyCollisionEvent.h"

namespace Zarnith
{
void GameplayEvents::SetPosition(float position)
{
    m_position = position;
    m_events.ConsumeUpTo(position);
}

void GameplayEvents::Advance(double seconds)
{
    m_position += seconds;
    m_events.ConsumeUpTo(static_cast<float>(m_position));
}

void GameplayEvents::CancelPlannedCollisions()
{
    m_events.CancelAll([](Moltrask::IEvent& event) { return dynamic_cast<EnemyCollisionEvent*>(&event) != nullptr; });
}

void GameplayEvents::Restart()
{
    m_events.CancelAll();
    m_position = 0.0;
}
} // namespace Zarnith
