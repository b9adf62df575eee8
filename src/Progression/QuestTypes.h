#pragma once
#include <cstdint>

namespace Zarnith
{
enum class QuestContext : std::int32_t
{
    All = 0, // no filter
    Gameplay = 1,
    Global = 2
};

enum class QuestComparison : std::int32_t
{
    AtMost = 0,
    Equals = 1,
    AtLeast = 2
};

enum class LogicQuestOperation : std::int32_t
{
    AND = 0,
    OR = 1
};

// Which number a quantity quest reads; 0 to 6 exist in a run and in the save, the rest only in the save.
enum class QuestQuantity : std::int32_t
{
    Score = 0,
    BonusKilled = 1,
    BonusCollected = 2,
    EnemiesKilled = 3,
    Rotations = 4,
    LongestChainCollected = 5,
    LongestChainKilled = 6,
    SkinsUnlockedCount = 7,
    LevelsCompletedCount = 8,
    GamesPlayed = 9,
    BestScore = 10,
    DaysLoggedIn = 11,
    Deaths = 12
};

const char* ToString(QuestQuantity quantity);
} // namespace Zarnith
