#pragma once
#include <cstdint>
#include <vector>

#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Levels/LevelMoves.h"
#include "Gameplay/Levels/RythmEntity.h"

namespace Engine
{
class XorShiftRandom;
}

namespace Zarnith
{
// Turns a rhythm into a level whose needed taps follow the rhythm: an enemy or a bonus needs one
// quarter turn since the entity before it, a pause none. Corners are chosen at random along the
// diagonal that the rhythm calls for.
class LevelComposer
{
public:
    class Options
    {
    public:
        bool AllowBonusOnPause() const { return m_allowBonusOnPause; }
        void SetAllowBonusOnPause(bool allow) { m_allowBonusOnPause = allow; }
        bool AllowEmptyOnPause() const { return m_allowEmptyOnPause; }
        void SetAllowEmptyOnPause(bool allow) { m_allowEmptyOnPause = allow; }

    private:
        bool m_allowBonusOnPause = false;
        bool m_allowEmptyOnPause = false;
    };

    explicit LevelComposer(Engine::XorShiftRandom& random) : m_random(random) {}

    static const Options& DefaultOptions();

    // One move per entity; a null options means the defaults.
    LevelMoves ComposeFromRhythm(const std::vector<RythmEntity>& rhythm, const Options* options = nullptr);

    // The corners clockwise: 0 TopLeft, 1 TopRight, 2 BottomRight, 3 BottomLeft; else TopLeft.
    static SpawnLocation GetSpawnLocation(int locationIndex);

private:
    Engine::XorShiftRandom& m_random;
};
} // namespace Zarnith
