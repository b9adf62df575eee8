#include "Gameplay/Core/GameplayUtility.h"

#include <cmath>
#include <stdexcept>

namespace Zarnith
{
GameplayConfiguration* GameplayUtility::s_configuration = nullptr;

float GameplayUtility::SecondsPerInterval()
{
    if (s_configuration == nullptr)
        throw std::logic_error("GameplayUtility: no gameplay configuration is set");
    return s_configuration->SecondsPerInterval();
}

float GameplayUtility::GetTimePosition(int index) { return static_cast<float>(index + 2) * SecondsPerInterval(); }

float GameplayUtility::GetNextIntervalTime(float position)
{
    const float seconds = SecondsPerInterval();
    return (std::floor(position / seconds) + 1.0f) * seconds;
}
} // namespace Zarnith
