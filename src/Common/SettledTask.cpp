/*
 * Polls the operation once per frame until it ends, then reads its outcome only to log a failure.
 */
#include "Common/SettledTask.h"

#include <exception>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Tasks/FrameWaits.h"

namespace Moltrask
{
Engine::Task<> Settled(Engine::LifetimeToken, Engine::Task<> operation)
{
    while (operation.IsValid() && !operation.IsCompleted() && !operation.IsDropped())
        co_await Engine::NextFrame();
    // A dropped operation leaves here, as it has no result to read.
    if (!operation.IsCompleted())
        co_return;
    try
    {
        operation.Result();
    }
    catch (const std::exception& error)
    {
        Engine::Debug::LogException(error);
    }
}
} // namespace Moltrask
