/*
 * Moves the gameplay position forward, running due events on the way, and clears them for a
 * continue or a restart.
 */
#include "Gameplay/Core/GameplayEvents.h"

#include <algorithm>

#include "Gameplay/Enemies/EnemyCollisionEvent.h"

namespace Zarnith
{
void GameplayEvents::SetPosition(double position)
{
    if (position < m_position)
        return;
    // An event added late may be due before the current position; the maximum keeps time from
    // stepping back while it runs.
    m_events.ConsumeUpTo(position, [this](double due) { m_position = std::max(m_position, due); });
    m_position = position;
}

void GameplayEvents::CancelPlannedCollisions()
{
    // Only collision events go; other pending events keep their times.
    m_events.CancelAll([](Moltrask::IEvent& event) { return dynamic_cast<EnemyCollisionEvent*>(&event) != nullptr; });
}

void GameplayEvents::Restart()
{
    // Cancelling, unlike Clear, tells each event and the list's listeners that it will not run.
    m_events.CancelAll();
    m_position = 0.0;
    m_clockOffset = 0.0;
    // The clock itself does not restart, so the next Follow has to work out a new offset.
    m_restarted = true;
}
} // namespace Zarnith
