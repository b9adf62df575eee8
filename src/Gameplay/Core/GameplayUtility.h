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

    static float SecondsPerInterval();
    // Slot 0 lies two intervals after the start of gameplay time.
    static float GetTimePosition(int index);
    // The first grid time strictly after the position.
    static float GetNextIntervalTime(float position);

private:
    static GameplayConfiguration* s_configuration;
};
} // namespace Zarnith
