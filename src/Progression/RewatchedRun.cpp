/*
 * Reports a rewatched run's result through QuestResolver::ResultOf and awards nothing itself.
 */
#include "Progression/RewatchedRun.h"

#include "Progression/QuestResolver.h"

namespace Zarnith
{
GameplayResult RewatchedRun::AwardGameplay(GameplayState& state)
{
    return QuestResolver::ResultOf(state);
}
} // namespace Zarnith
