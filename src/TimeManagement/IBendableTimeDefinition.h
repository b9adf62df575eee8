/*
 * Joins a registry clock's full name with a settable scale and master clock.
 */
#pragma once
#include "TimeManagement/IBendableTime.h"
#include "TimeManagement/IObservableTimeDefinition.h"

namespace Moltrask::TimeManagement
{
class IBendableTimeDefinition : public virtual IObservableTimeDefinition, public virtual IBendableTime
{
};
} // namespace Moltrask::TimeManagement
