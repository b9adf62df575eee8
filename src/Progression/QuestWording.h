#pragma once
#include <string>

namespace Zarnith
{
class IQuest;

// A quest as the player reads it, as a goal: "collect at least 6 bonuses", "lose no bonus".
class QuestWording
{
public:
    // No quest asks for nothing beyond the end: "reach the end".
    static std::string Goal(const IQuest* quest);
};
} // namespace Zarnith
