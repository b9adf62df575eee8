#pragma once
#include <vector>

#include "Progression/IQuest.h"
#include "Progression/QuestTypes.h"

namespace Zarnith
{
// Any or all of its subquests.
class ILogicQuest : public virtual IQuest
{
public:
    virtual LogicQuestOperation Operation() const = 0;
    virtual const std::vector<const IQuest*>& Quests() const = 0;
};
} // namespace Zarnith
