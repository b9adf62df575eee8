#pragma once
#include <string>

#include "Common/Event.h"

namespace Moltrask
{
// A timed event of the gameplay timeline. Its position is fixed before it is added.
class IEvent
{
public:
    virtual ~IEvent() = default;
    virtual const std::string& Name() const = 0;
    virtual double Position() const = 0;
    virtual void Execute() = 0;
    virtual void Cancel() = 0;
    // Negative when this event comes before the other; NaN sorts before every number.
    virtual int CompareTo(const IEvent& other) const = 0;

    Event<IEvent&> Executed;
    Event<IEvent&> Canceled;
};
} // namespace Moltrask
