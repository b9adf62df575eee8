#pragma once
#include "Progression/IQuest.h"
#include "Gameplay/Core/Skinnable.h"

namespace Zarnith
{
// Complete once a given skin is unlocked.
class IUnlockSkinQuest : public virtual IQuest
{
public:
    virtual Zarnith::Skinnable Skinnable() const = 0;
    virtual int Id() const = 0;
};
} // namespace Zarnith
