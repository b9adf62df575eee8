#pragma once
#include <string_view>

#include "TimeManagement/IObservableTime.h"

namespace Moltrask::TimeManagement
{
// A clock the registry holds, known by the full name of its class ("Moltrask.TimeManagement.GameTime").
class IObservableTimeDefinition : public virtual IObservableTime
{
public:
    virtual std::string_view FullName() const = 0;
};
} // namespace Moltrask::TimeManagement
