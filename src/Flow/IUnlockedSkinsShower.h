#pragma once
#include "Platform/Engine/Tasks/Task.h"

namespace Zarnith
{
// Shows what a run unlocked (each new skin's popup, then a due daily reward), one after another.
class IUnlockedSkinsShower
{
public:
    virtual ~IUnlockedSkinsShower() = default;
    virtual Engine::Task<> ShowUnlockedSkins() = 0;
};
} // namespace Zarnith
