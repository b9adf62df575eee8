#pragma once
#include "Progression/IQuest.h"
#include "Progression/QuestTypes.h"

namespace Zarnith
{
// Compares one number of the statistics with a target.
class IQuantityQuest : public virtual IQuest
{
public:
    virtual QuestQuantity Number() const = 0;
    virtual QuestComparison Comparison() const = 0;
    virtual int Quantity() const = 0;
};
} // namespace Zarnith
