/*
 * Marks a quantity quest as one about a single run: QuestUtility recognises it by a cast to
 * IGameplayQuantityQuest. IQuantityQuest is a virtual base, so both parents share one copy and
 * casts to it stay unambiguous.
 */
#pragma once
#include "Progression/IGameplayQuantityQuest.h"
#include "Progression/QuantityQuest.h"

namespace Zarnith
{
// The type is descriptive: the evaluator does not consult it.
class GameplayQuantityQuest final : public QuantityQuest, public IGameplayQuantityQuest
{
public:
    GameplayQuantityQuest(QuestQuantity number, QuestComparison comparison, int quantity, GameplayType type)
        : QuantityQuest(number, comparison, quantity), m_type(type)
    {
    }

    QuestQuantity Number() const override { return QuantityQuest::Number(); }
    QuestComparison Comparison() const override { return QuantityQuest::Comparison(); }
    int Quantity() const override { return QuantityQuest::Quantity(); }
    GameplayType Type() const override { return m_type; }

private:
    GameplayType m_type;
};
} // namespace Zarnith
