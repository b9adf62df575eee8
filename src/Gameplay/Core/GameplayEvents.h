#pragma once
#include "Gameplay/Core/EventList.h"
#include "Gameplay/Core/IRestartable.h"

namespace Zarnith
{
// The play field's timeline: the gameplay position and the events pending on it.
class GameplayEvents : public IRestartable
{
public:
    explicit GameplayEvents(Moltrask::EventList& events) : m_events(events) {}

    float Position() const { return m_position; }
    // Moves the clock and executes everything that has become due.
    void SetPosition(float position);
    void AddEvent(Moltrask::IEvent& event) { m_events.AddEvent(event); }
    Moltrask::EventList& Events() const { return m_events; }

    // Drops the arrivals planned for the enemies on the field (the field is cleared for a continue).
    void CancelPlannedCollisions();
    void Restart() override;

private:
    float m_position = 0.0f;
    Moltrask::EventList& m_events;
};
} // namespace Zarnith
