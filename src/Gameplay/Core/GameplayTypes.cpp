/*
 * Maps single phases and results to fixed names. GameplayPhase values can be combined as bits, and
 * a combination has no case of its own: Setup | Play is 3 and yields "Unknown", as does any other
 * value outside the enumerators.
 */
#include "Gameplay/Core/GameplayTypes.h"

namespace Zarnith
{
const char* ToString(GameplayPhase phase)
{
    switch (phase)
    {
    case GameplayPhase::None: return "None";
    case GameplayPhase::Setup: return "Setup";
    case GameplayPhase::Play: return "Play";
    case GameplayPhase::Pause: return "Pause";
    case GameplayPhase::MaybeContinue: return "MaybeContinue";
    case GameplayPhase::GameOver: return "GameOver";
    }
    return "Unknown";
}

const char* ToString(GameplayResult result)
{
    switch (result)
    {
    case GameplayResult::InProgress: return "InProgress";
    case GameplayResult::SurvivalLost: return "SurvivalLost";
    case GameplayResult::LevelLost: return "LevelLost";
    case GameplayResult::LevelFailed: return "LevelFailed";
    case GameplayResult::LevelCompleted: return "LevelCompleted";
    }
    return "Unknown";
}
} // namespace Zarnith
