/*
 * Holds a comparison of one statistic with a target, fixed at construction. With Deaths, AtMost
 * and 3, for example, the quest is met by 0 to 3 deaths in the save's totals.
 */
#pragma once
#include "Progression/IQuantityQuest.h"
#include "Progression/Quest.h"

namespace Zarnith
{
class QuantityQuest : public Quest, public virtual IQuantityQuest
{
public:
    QuantityQuest(QuestQuantity number, QuestComparison comparison, int quantity)
        : m_number(number), m_comparison(comparison), m_quantity(quantity)
    {
    }

    QuestQuantity Number() const override { return m_number; }
    QuestComparison Comparison() const override { return m_comparison; }
    int Quantity() const override { return m_quantity; }

private:
    QuestQuantity m_number;
    QuestComparison m_comparison;
    int m_quantity;
};
} // namespace Zarnith
