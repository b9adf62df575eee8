/*
 * Computes times on the interval grid of the published configuration, throwing std::logic_error
 * when none is set.
 */
#include "Gameplay/Core/GameplayUtility.h"

#include <cmath>
#include <stdexcept>

namespace Zarnith
{
GameplayConfiguration* GameplayUtility::s_configuration = nullptr;

double GameplayUtility::SecondsPerInterval()
{
    if (s_configuration == nullptr)
        throw std::logic_error("GameplayUtility: no gameplay configuration is set");
    return s_configuration->SecondsPerInterval();
}

double GameplayUtility::GetTimePosition(int index) { return static_cast<double>(index + 2) * SecondsPerInterval(); }

double GameplayUtility::GetNextIntervalTime(double position)
{
    const double seconds = SecondsPerInterval();
    // Adding 1 after the floor moves a position on the grid to the next line: 1.0 at 0.5 seconds
    // gives 1.5.
    return (std::floor(position / seconds) + 1.0) * seconds;
}
} // namespace Zarnith
