#pragma once
#include <string>

#include "Gameplay/Levels/LevelFile.h"
#include "Harnesses/Scenario.h"

namespace Zarnith
{
// Shows that a player's level can be beaten: the game's bot plays it headless in normal mode, and
// it must reach the level's end with no enemy getting in (whether its quest is met does not count).
class LevelProver
{
public:
    using Json = Scenario::Json;

    struct Outcome
    {
        bool beaten = false;
        std::string reason; // why not, when it was not
        Json report;        // result, score, endTime
    };

    // Throws ScenarioError when the level cannot be played at all.
    static Outcome Prove(const LevelFile& level);
};
} // namespace Zarnith
