#pragma once
#include "Platform/Engine/Tasks/Task.h"

namespace Zarnith
{
// Shows every pending error to the player, one popup at a time.
class IErrorsShower
{
public:
    virtual ~IErrorsShower() = default;
    virtual Engine::Task<> ShowErrorsAsync() = 0;
};
} // namespace Zarnith
