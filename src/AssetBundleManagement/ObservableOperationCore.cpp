/*
 * Launches the derived class's Process on the runner, then either waits for it across frames or
 * demands that it has already finished.
 */
#include "AssetBundleManagement/ObservableOperationCore.h"

#include "Common/InvalidOperationException.h"
#include "Platform/Engine/Tasks/FrameWaits.h"

namespace Moltrask
{
void ObservableOperationCore::StartAsync()
{
    RaiseBeforeStart();
    // The routine captures this, so the operation must outlive it.
    m_runner.StartRoutine([this](Engine::LifetimeToken owner) { return Process(owner); });
}

Engine::Task<> ObservableOperationCore::Start(Engine::LifetimeToken owner)
{
    StartAsync();
    while (!IsDone())
        co_await Engine::NextFrame();
}

void ObservableOperationCore::RunToCompletion()
{
    StartAsync();
    if (!IsDone())
        throw InvalidOperationException("The operation needs later frames to finish; start it as a routine instead");
}
} // namespace Moltrask
