/*
 * Gives each quest quantity its enumerator's name, which QuestUtility uses in its log message. The
 * results are string literals, so callers neither free nor copy them.
 */
#include "Progression/QuestTypes.h"

namespace Zarnith
{
const char* ToString(QuestQuantity quantity)
{
    switch (quantity)
    {
    case QuestQuantity::Score: return "Score";
    case QuestQuantity::BonusKilled: return "BonusKilled";
    case QuestQuantity::BonusCollected: return "BonusCollected";
    case QuestQuantity::EnemiesKilled: return "EnemiesKilled";
    case QuestQuantity::Rotations: return "Rotations";
    case QuestQuantity::LongestChainCollected: return "LongestChainCollected";
    case QuestQuantity::LongestChainKilled: return "LongestChainKilled";
    case QuestQuantity::SkinsUnlockedCount: return "SkinsUnlockedCount";
    case QuestQuantity::LevelsCompletedCount: return "LevelsCompletedCount";
    case QuestQuantity::GamesPlayed: return "GamesPlayed";
    case QuestQuantity::BestScore: return "BestScore";
    case QuestQuantity::DaysLoggedIn: return "DaysLoggedIn";
    case QuestQuantity::Deaths: return "Deaths";
    }
    // Reached only by a value outside the enumeration, such as 13 cast from an integer.
    return "Unknown";
}
} // namespace Zarnith
