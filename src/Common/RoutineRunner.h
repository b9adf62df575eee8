#pragma once
#include <map>
#include <memory>

#include "Common/IRoutineRunner.h"
#include "Platform/Engine/Component.h"

namespace Moltrask
{
// The scene component that runs routines for plain objects, which have no frame of their own.
class RoutineRunner final : public Engine::Component, public IRoutineRunner
{
public:
    RoutineId StartRoutine(Routine routine) override;
    void StopRoutine(RoutineId id) override;
    void StopAllRoutines() override;
    bool IsRunning(RoutineId id) const override;
    Event<>& Destroyed() override { return m_destroyed; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Running
    {
        // Kept for the routine's whole run: a lambda coroutine reads its captures from it.
        Routine routine;
        std::unique_ptr<Engine::Lifetime> lifetime;
        Engine::Task<> task;
    };

    std::map<RoutineId, Running> m_routines;
    RoutineId m_nextId = 1;
    Event<> m_destroyed;
};
} // namespace Moltrask
