/*
 * Turns a quest into a short English goal. Goal finds the quest's kind by dynamic_cast; quantity
 * quests are built from a table of words indexed by their number, and logic quests join the goals
 * of their parts by recursion. A quest that gives no wording of its own falls back to "reach the
 * end".
 */
#include "Progression/QuestWording.h"

#include <array>
#include <cstddef>

#include "Platform/Engine/Debug.h"
#include "Progression/ICompleteLevelQuest.h"
#include "Progression/ILogicQuest.h"
#include "Progression/IQuantityQuest.h"
#include "Progression/IUnlockSkinQuest.h"

namespace Zarnith
{
namespace
{
// One row per quantity, found by position alone: a new QuestQuantity needs its row at the same
// index.
struct Words
{
    const char* verb;
    const char* one;
    const char* many;
    const char* after = ""; // what follows the number and its noun
    const char* none = nullptr; // "at most 0", when the plain form reads badly
};

// In the order of QuestQuantity.
constexpr std::array<Words, 13> kWords = {{
    {"score", "point", "points"},
    {"lose", "bonus", "bonuses", "", "lose no bonus"},
    {"collect", "bonus", "bonuses"},
    {"keep out", "enemy", "enemies"},
    {"turn the eye", "time", "times"},
    {"collect", "bonus", "bonuses", " in a row"},
    {"block", "arrival", "arrivals", " in a row"},
    {"unlock", "skin", "skins"},
    {"complete", "level", "levels"},
    {"play", "game", "games"},
    {"reach a best of", "point", "points"},
    {"play on", "day", "days"},
    {"die", "time", "times", "", "never die"},
}};

std::string QuantityGoal(const IQuantityQuest& quest)
{
    // A negative number wraps to a huge index, so the single check below catches both ends of the
    // range.
    const auto index = static_cast<std::size_t>(quest.Number());
    if (index >= kWords.size())
        return "reach the end";
    const Words& words = kWords[index];
    const int quantity = quest.Quantity();
    // Only "at most 0" is worded this way: enemies give "keep out no enemies", while deaths use
    // their own "never die".
    if (quest.Comparison() == QuestComparison::AtMost && quantity == 0)
        return words.none != nullptr ? words.none : Engine::Debug::Format("{0} no {1}{2}", words.verb, words.many, words.after);
    const char* comparison = quest.Comparison() == QuestComparison::AtLeast ? "at least"
                             : quest.Comparison() == QuestComparison::AtMost ? "at most"
                                                                               : "exactly";
    // Only a quantity of 1 takes the singular: a longest collected chain of exactly 1 reads
    // "collect exactly 1 bonus in a row", and 3 gives "bonuses".
    return Engine::Debug::Format("{0} {1} {2} {3}{4}", words.verb, comparison, quantity,
                                 quantity == 1 ? words.one : words.many, words.after);
}
} // namespace

std::string QuestWording::Goal(const IQuest* quest)
{
    if (quest == nullptr)
        return "reach the end";
    if (const auto* quantity = dynamic_cast<const IQuantityQuest*>(quest))
        return QuantityGoal(*quantity);
    if (const auto* logic = dynamic_cast<const ILogicQuest*>(quest))
    {
        std::string goal;
        for (const IQuest* part : logic->Quests())
        {
            // The joining word goes before each part but the first, which is told by the text
            // still being empty.
            if (!goal.empty())
                goal += logic->Operation() == LogicQuestOperation::AND ? " and " : " or ";
            goal += Goal(part);
        }
        return goal.empty() ? "reach the end" : goal;
    }
    if (const auto* level = dynamic_cast<const ICompleteLevelQuest*>(quest))
        return Engine::Debug::Format("complete level {0}", level->Id());
    if (const auto* skin = dynamic_cast<const IUnlockSkinQuest*>(quest))
        return Engine::Debug::Format("unlock {0} skin {1}", ToString(skin->Skinnable()), skin->Id());
    return "reach the end";
}
} // namespace Zarnith
