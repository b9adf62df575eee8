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

    float Position() const { return static_cast<float>(m_position); }
    // Moves the clock and executes everything that has become due.
    void SetPosition(float position);
    // Moves the clock on by a step. The sum is kept in double precision: a float sum of 5 ms steps
    // runs a third of a second ahead of the beat after eight minutes.
    void Advance(double seconds);
    void AddEvent(Moltrask::IEvent& event) { m_events.AddEvent(event); }
    Moltrask::EventList& Events() const { return m_events; }

    // Drops the arrivals planned for the enemies on the field (the field is cleared for a continue).
    void CancelPlannedCollisions();
    void Restart() override;

private:
    double m_position = 0.0;
    Moltrask::EventList& m_events;
};
} // namespace Zarnith
