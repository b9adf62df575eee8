#pragma once
#include "Gameplay/Core/GameplayTypes.h"
#include "Progression/IQuest.h"

namespace Zarnith
{
// Complete once a given level is completed in a given mode.
class ICompleteLevelQuest : public virtual IQuest
{
public:
    virtual int Id() const = 0;
    virtual GameplayMode Mode() const = 0;
};
} // namespace Zarnith
