#pragma once
#include "Gameplay/Core/EventList.h"
#include "Gameplay/Core/IRestartable.h"

namespace Zarnith
{
// The play field's timeline: the gameplay position and the events pending on it. While an event
// runs, the position is that event's own time, so whatever it decides is decided at its exact time.
// The timeline can follow a clock (the engine's scaled time): it then knows which clock time each
// of its positions stands for.
class GameplayEvents : public IRestartable
{
public:
    explicit GameplayEvents(Moltrask::EventList& events) : m_events(events) {}

    double Position() const { return m_position; }
    // Moves the clock and executes everything that has become due.
    void SetPosition(double position);
    // Moves the clock on by a step.
    void Advance(double seconds) { SetPosition(m_position + seconds); }
    // From now on the position moves with the clock, from where it stands at this clock time.
    void StartFollowing(double clockTime)
    {
        m_clockOffset = clockTime - m_position;
        m_restarted = false;
    }
    // Moves the position to the clock time (never back); after a restart, the clock goes on from 0.
    void Follow(double clockTime)
    {
        if (m_restarted)
            StartFollowing(clockTime);
        SetPosition(clockTime - m_clockOffset);
    }
    // The clock time at which the timeline stands (or stood) at the position.
    double ClockTimeAt(double position) const { return position + m_clockOffset; }
    void AddEvent(Moltrask::IEvent& event) { m_events.AddEvent(event); }
    Moltrask::EventList& Events() const { return m_events; }

    // Drops the arrivals planned for the enemies on the field (the field is cleared for a continue).
    void CancelPlannedCollisions();
    void Restart() override;

private:
    double m_position = 0.0;
    double m_clockOffset = 0.0;
    bool m_restarted = false;
    Moltrask::EventList& m_events;
};
} // namespace Zarnith
