#pragma once
#include <memory>
#include <string>

#include "AssetBundleManagement/SlowOperation.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Tasks/FrameWaits.h"

namespace Moltrask
{
// A slow operation that waits for an engine asynchronous operation, a frame at a time. The
// typed form turns the finished engine operation into its result; a missing result is stored as
// the operation's exception, never thrown.
template <class T = void>
class SlowEngineOperation;

template <>
class SlowEngineOperation<void> : public SlowOperation<>
{
public:
    Engine::Task<> ExecuteAsync(Engine::LifetimeToken owner) override
    {
        SetExecuting(true);
        const std::shared_ptr<Engine::AsyncOperation> operation = GetEngineOperation();
        while (operation && !operation->IsDone())
            co_await Engine::NextFrame();
        SetExecuting(false);
    }

protected:
    virtual std::shared_ptr<Engine::AsyncOperation> GetEngineOperation() = 0;
};

template <class T>
class SlowEngineOperation : public SlowOperation<T>
{
public:
    Engine::Task<> ExecuteAsync(Engine::LifetimeToken owner) override
    {
        this->SetExecuting(true);
        const std::shared_ptr<Engine::AsyncOperation> operation = GetEngineOperation();
        while (operation && !operation->IsDone())
            co_await Engine::NextFrame();
        this->SetResult(operation ? GetResult(*operation) : T{});
        if (!this->Result())
            this->Fail("Failed to provide result during " + ToString());
        this->SetExecuting(false);
    }

    virtual std::string ToString() const = 0;

protected:
    virtual std::shared_ptr<Engine::AsyncOperation> GetEngineOperation() = 0;
    virtual T GetResult(const Engine::AsyncOperation& operation) = 0;
};
} // namespace Moltrask
