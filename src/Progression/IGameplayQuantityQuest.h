#pragma once
#include "Gameplay/Core/GameplayTypes.h"
#include "Progression/IQuantityQuest.h"

namespace Zarnith
{
// A quantity quest judged against one finished run.
class IGameplayQuantityQuest : public virtual IQuantityQuest
{
public:
    virtual GameplayType Type() const = 0;
};
} // namespace Zarnith
