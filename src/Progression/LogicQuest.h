/*
 * Combines subquests under one operation. The pointers are copied one by one because a vector of
 * Quest pointers does not convert to one of IQuest pointers; the subquests are not owned and must
 * outlive this.
 */
#pragma once
#include "Progression/ILogicQuest.h"
#include "Progression/Quest.h"

namespace Zarnith
{
class LogicQuest final : public Quest, public ILogicQuest
{
public:
    LogicQuest(LogicQuestOperation operation, std::vector<const Quest*> quests)
        : m_operation(operation), m_quests(quests.begin(), quests.end())
    {
    }

    LogicQuestOperation Operation() const override { return m_operation; }
    const std::vector<const IQuest*>& Quests() const override { return m_quests; }

private:
    LogicQuestOperation m_operation;
    std::vector<const IQuest*> m_quests;
};
} // namespace Zarnith
