#pragma once
#include "Common/IRoutineRunner.h"
#include "Platform/Engine/Tasks/Task.h"

namespace Moltrask
{
// What every observable operation shares: it starts its work as a routine of the runner, ends
// exactly once, and then stays done.
class ObservableOperationCore
{
public:
    explicit ObservableOperationCore(IRoutineRunner& runner) : m_runner(runner) {}
    virtual ~ObservableOperationCore() = default;
    ObservableOperationCore(const ObservableOperationCore&) = delete;
    ObservableOperationCore& operator=(const ObservableOperationCore&) = delete;

    virtual bool IsDone() const { return m_isDone; }
    // Announces the start, then runs the work as a routine.
    virtual void StartAsync();
    // A routine that starts the operation and ends in the frame in which it is first seen done.
    virtual Engine::Task<> Start(Engine::LifetimeToken owner);

protected:
    virtual Engine::Task<> Process(Engine::LifetimeToken owner) = 0;
    virtual void RaiseBeforeStart() = 0;
    void MarkDone() { m_isDone = true; }
    // Starts the work and insists it finished in its first step: waiting on the main thread
    // for a later frame would never end.
    void RunToCompletion();

private:
    IRoutineRunner& m_runner;
    bool m_isDone = false;
};
} // namespace Moltrask
