/*
 * Holds the name and position that timed events share and lets derived classes signal their end
 * through OnExecuted and OnCanceled.
 */
#pragma once
#include "Gameplay/Core/IEvent.h"

namespace Moltrask
{
class BaseEvent : public IEvent
{
public:
    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    double Position() const override { return m_position; }
    // An EventList sorts only on insertion, so set the position before adding the event.
    void SetPosition(double position) { m_position = position; }
    int CompareTo(const IEvent& other) const override;

protected:
    explicit BaseEvent(double position) : m_position(position) {}
    void OnExecuted() { Executed.Raise(*this); }
    void OnCanceled() { Canceled.Raise(*this); }

private:
    std::string m_name;
    double m_position;
};
} // namespace Moltrask
