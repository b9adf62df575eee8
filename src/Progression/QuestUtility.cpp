/*
 * Decides whether a quest is met by a set of statistics. IsQuestComplete filters by context, finds
 * the quest's kind by dynamic_cast and hands it to the matching check, which casts the statistics
 * to the interface it needs; a failed cast means not complete. Logic quests come back into
 * IsQuestComplete for their subquests, so they can be nested. Nothing is stored here between
 * calls.
 */
#include "Progression/QuestUtility.h"

#include <algorithm>
#include <stdexcept>

#include "Gameplay/Scoring/GameplayStats.h"
#include "Progression/IGameplayQuantityQuest.h"
#include "Platform/Engine/Debug.h"

namespace Zarnith
{
namespace
{
bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Key is deduced from both the map and the key, so the two types must match exactly. A null map
// and a key without an entry both count as not holding the id.
template <class Key>
bool MapContains(const std::map<Key, std::vector<int>>* map, Key key, int id)
{
    if (map == nullptr)
        return false;
    const auto it = map->find(key);
    return it != map->end() && Contains(it->second, id);
}
} // namespace

// Null fails every cast and ends as Global, as level and skin quests do.
QuestContext QuestUtility::GetContext(const IQuest* quest)
{
    // Tested before IQuantityQuest because a quest of a run is a quantity quest too and would
    // otherwise come out as Global.
    if (dynamic_cast<const IGameplayQuantityQuest*>(quest))
        return QuestContext::Gameplay;
    if (dynamic_cast<const IQuantityQuest*>(quest))
        return QuestContext::Global;
    if (const auto* logic = dynamic_cast<const ILogicQuest*>(quest))
    {
        const auto& quests = logic->Quests();
        if (quests.empty())
            return QuestContext::Global; // an empty logic quest judges nothing of a run
        // The first subquest sets the context and the others must agree; a nested logic quest is
        // resolved the same way first. Two run quests give Gameplay, while a run quest beside a
        // skin quest throws.
        const QuestContext first = GetContext(quests.front());
        for (std::size_t i = 1; i < quests.size(); ++i)
            if (GetContext(quests[i]) != first)
                throw std::logic_error("Logic quest contains subquests with different contexts");
        return first;
    }
    return QuestContext::Global;
}

bool QuestUtility::IsQuestComplete(const IQuest* quest, const IStats& stats, QuestContext context)
{
    // All skips GetContext altogether, so a logic quest with mixed contexts throws here only when
    // a specific context is asked for.
    if (context != QuestContext::All && context != GetContext(quest))
        return false;
    if (const auto* quantity = dynamic_cast<const IQuantityQuest*>(quest))
        return IsQuantityQuestComplete(*quantity, stats);
    if (const auto* logic = dynamic_cast<const ILogicQuest*>(quest))
        return IsLogicQuestComplete(*logic, stats);
    if (const auto* level = dynamic_cast<const ICompleteLevelQuest*>(quest))
        return IsCompleteLevelQuestComplete(*level, stats);
    if (const auto* skin = dynamic_cast<const IUnlockSkinQuest*>(quest))
        return IsUnlockSkinQuestComplete(*skin, stats);
    return false;
}

bool QuestUtility::IsQuantityQuestComplete(const IQuantityQuest& quest, const IStats& stats)
{
    std::int64_t value = 0;
    if (const auto* gameplay = dynamic_cast<const IGameplayQuantityQuest*>(&quest))
    {
        // The save's statistics can be read as common ones too, so they may pass this cast; the
        // check of the run's type below applies to GameplayStats alone.
        const auto* run = dynamic_cast<const ICommonStats*>(&stats);
        if (run == nullptr)
            return false;
        // A quest of one kind of run ("in one level") counts in runs of that kind only.
        if (const auto* played = dynamic_cast<const GameplayStats*>(&stats);
            played != nullptr && played->Type() != gameplay->Type())
            return false;
        value = GetCommonQuantity(quest.Number(), *run);
    }
    else
    {
        const auto* save = dynamic_cast<const IGlobalStats*>(&stats);
        if (save == nullptr)
            return false; // a lifetime number cannot be read from one run
        value = GetGlobalQuantity(quest.Number(), *save);
    }
    // The limit itself counts: with a quantity of 6, a value of 6 meets all three comparisons, 5
    // only AtMost and 7 only AtLeast.
    switch (quest.Comparison())
    {
    case QuestComparison::AtMost: return value <= quest.Quantity();
    case QuestComparison::Equals: return value == quest.Quantity();
    case QuestComparison::AtLeast: return value >= quest.Quantity();
    }
    return false;
}

// The subquests are checked with All because IsQuestComplete applies its filter to the logic quest
// as a whole. Without subquests, OR is not complete and AND is, since neither loop finds anything
// to stop it.
bool QuestUtility::IsLogicQuestComplete(const ILogicQuest& quest, const IStats& stats)
{
    if (quest.Operation() == LogicQuestOperation::OR)
        return IsAnyQuestComplete(quest.Quests(), stats, QuestContext::All);
    return AreAllQuestsComplete(quest.Quests(), stats, QuestContext::All);
}

bool QuestUtility::IsCompleteLevelQuestComplete(const ICompleteLevelQuest& quest, const IStats& stats)
{
    // Statistics without possessions leave the quest incomplete, and the short circuit below keeps
    // the null pointer from being used.
    const auto* possessions = dynamic_cast<const IPossessionStats*>(&stats);
    return possessions && MapContains(possessions->LevelsCompleted(), quest.Mode(), quest.Id());
}

bool QuestUtility::IsUnlockSkinQuestComplete(const IUnlockSkinQuest& quest, const IStats& stats)
{
    const auto* possessions = dynamic_cast<const IPossessionStats*>(&stats);
    return possessions && MapContains(possessions->UnlockedSkins(), quest.Skinnable(), quest.Id());
}

bool QuestUtility::IsAnyQuestComplete(const std::vector<const IQuest*>& quests, const IStats& stats,
                                      QuestContext context)
{
    for (const IQuest* quest : quests)
        if (IsQuestComplete(quest, stats, context))
            return true;
    return false;
}

bool QuestUtility::AreAllQuestsComplete(const std::vector<const IQuest*>& quests, const IStats& stats,
                                        QuestContext context)
{
    for (const IQuest* quest : quests)
        if (!IsQuestComplete(quest, stats, context))
            return false;
    return true;
}

std::int64_t QuestUtility::GetCommonQuantity(QuestQuantity quantity, const ICommonStats& stats)
{
    switch (quantity)
    {
    case QuestQuantity::Score: return stats.Score();
    case QuestQuantity::BonusKilled: return stats.BonusKilled();
    case QuestQuantity::BonusCollected: return stats.BonusCollected();
    case QuestQuantity::EnemiesKilled: return stats.EnemiesKilled();
    case QuestQuantity::Rotations: return stats.Rotations();
    case QuestQuantity::LongestChainCollected: return stats.LongestChainCollected();
    case QuestQuantity::LongestChainKilled: return stats.LongestChainKilled();
    default: break;
    }
    // Reached, for example, when a quest of a run names a number that only the save has, such as
    // Deaths. The 0 then goes through the comparison like a real value, so "at least 1" fails.
    Engine::Debug::Log("Quantity {0} is not a CommonQuantity", ToString(quantity));
    return 0;
}

std::int64_t QuestUtility::GetGlobalQuantity(QuestQuantity quantity, const IGlobalStats& stats)
{
    switch (quantity)
    {
    case QuestQuantity::SkinsUnlockedCount: return stats.SkinsUnlockedCount();
    case QuestQuantity::LevelsCompletedCount: return stats.LevelsCompletedCount();
    case QuestQuantity::GamesPlayed: return stats.GamesPlayed();
    case QuestQuantity::BestScore: return stats.BestScore();
    case QuestQuantity::DaysLoggedIn: return stats.DaysLoggedIn();
    case QuestQuantity::Deaths: return stats.Deaths();
    // Numbers 0 to 6 are read through the common interface, here from the save's own totals; an
    // unknown number ends up there too and is logged.
    default: return GetCommonQuantity(quantity, stats);
    }
}
} // namespace Zarnith
