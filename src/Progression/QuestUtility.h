/*
 * Declares stateless checks that tell whether given statistics meet a quest. IsQuestComplete is
 * the general entry and picks the check by the quest's kind; the checks for a single kind take no
 * context and so do no filtering.
 */
#pragma once
#include <vector>

#include "Gameplay/Scoring/ICommonStats.h"
#include "Persistence/IGlobalStats.h"
#include "Persistence/IPossessionStats.h"
#include "Progression/ICompleteLevelQuest.h"
#include "Progression/ILogicQuest.h"
#include "Progression/IQuantityQuest.h"
#include "Progression/IUnlockSkinQuest.h"

namespace Zarnith
{
// Evaluates quests against one run's statistics or the lifetime totals of the save.
class QuestUtility
{
public:
    // False when the quest's context differs from the one asked for; All lets both through. A null
    // quest is never complete.
    static bool IsQuestComplete(const IQuest* quest, const IStats& stats, QuestContext context);
    // Throws std::logic_error when a logic quest mixes contexts.
    static QuestContext GetContext(const IQuest* quest);

    static bool IsQuantityQuestComplete(const IQuantityQuest& quest, const IStats& stats);
    static bool IsLogicQuestComplete(const ILogicQuest& quest, const IStats& stats);
    static bool IsCompleteLevelQuestComplete(const ICompleteLevelQuest& quest, const IStats& stats);
    static bool IsUnlockSkinQuestComplete(const IUnlockSkinQuest& quest, const IStats& stats);
    static bool IsAnyQuestComplete(const std::vector<const IQuest*>& quests, const IStats& stats, QuestContext context);
    static bool AreAllQuestsComplete(const std::vector<const IQuest*>& quests, const IStats& stats,
                                     QuestContext context);

    // Answers the common numbers as well, by passing them on to GetCommonQuantity.
    static std::int64_t GetGlobalQuantity(QuestQuantity quantity, const IGlobalStats& stats);

private:
    static std::int64_t GetCommonQuantity(QuestQuantity quantity, const ICommonStats& stats);
};
} // namespace Zarnith
