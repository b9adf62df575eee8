#pragma once
#include "Gameplay/Core/GameplayConfiguration.h"

namespace Zarnith
{
// The process-wide current configuration, for code that has no container at hand.
class GameplayUtility
{
public:
    static GameplayConfiguration* Configuration() { return s_configuration; }
    static void SetConfiguration(GameplayConfiguration* configuration) { s_configuration = configuration; }

    static double SecondsPerInterval();
    // Slot 0 lies two intervals after the start of gameplay time.
    static double GetTimePosition(int index);
    // The first grid time strictly after the position.
    static double GetNextIntervalTime(double position);

private:
    static GameplayConfiguration* s_configuration;
};
} // namespace Zarnith
