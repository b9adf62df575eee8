#pragma once
#include <cstdint>
#include <functional>

#include "Common/Event.h"
#include "Platform/Engine/Tasks/Lifetime.h"
#include "Platform/Engine/Tasks/Task.h"

namespace Moltrask
{
// Starts and stops routines: coroutines that the engine advances once per frame or when what
// they wait for is done. A routine receives the token that ties it to the runner; stopping it,
// or destroying the runner, drops it at its next wait.
class IRoutineRunner
{
public:
    using Routine = std::function<Engine::Task<>(Engine::LifetimeToken)>;
    using RoutineId = std::uint64_t;

    virtual ~IRoutineRunner() = default;
    virtual RoutineId StartRoutine(Routine routine) = 0;
    virtual void StopRoutine(RoutineId id) = 0;
    virtual void StopAllRoutines() = 0;
    virtual bool IsRunning(RoutineId id) const = 0;
    virtual Event<>& Destroyed() = 0;
};
} // namespace Moltrask
