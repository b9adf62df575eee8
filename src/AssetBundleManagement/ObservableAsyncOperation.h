/*
 * Bridges an engine asynchronous operation to the listeners of an observable one. A derived class
 * supplies the engine operation; Process fetches it once, reports its progress frame by frame and
 * then ends the observable operation. The typed form also extracts a result and decides between
 * completion and error by it.
 */
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "AssetBundleManagement/ObservableOperation.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Tasks/FrameWaits.h"

namespace Moltrask
{
// An observable operation over an engine asynchronous operation: progress each frame until the
// engine operation is done, then progress 1 and completion (the typed form: completion with the
// result, or an error when there is none).
template <class T = void>
class ObservableAsyncOperation;

template <>
class ObservableAsyncOperation<void> : public ObservableOperation<>
{
public:
    using ObservableOperation::ObservableOperation;
    virtual std::string ToString() const = 0;

protected:
    virtual std::shared_ptr<Engine::AsyncOperation> GetBaseOperation() = 0;
    Engine::Task<> Process(Engine::LifetimeToken owner) override
    {
        const std::shared_ptr<Engine::AsyncOperation> operation = GetBaseOperation();
        // An engine operation that is already done skips the loop, so Process then needs no later
        // frame.
        while (!operation->IsDone())
        {
            OnProgress(operation->Progress());
            co_await Engine::NextFrame();
        }
        OnProgress(1.0f);
        OnComplete();
    }
};

template <class T>
class ObservableAsyncOperation : public ObservableOperation<T>
{
public:
    using ObservableOperation<T>::ObservableOperation;
    virtual std::string ToString() const = 0;

protected:
    virtual std::shared_ptr<Engine::AsyncOperation> GetBaseOperation() = 0;
    virtual T GetResult(const Engine::AsyncOperation& operation) = 0;
    Engine::Task<> Process(Engine::LifetimeToken owner) override
    {
        const std::shared_ptr<Engine::AsyncOperation> operation = GetBaseOperation();
        while (!operation->IsDone())
        {
            this->OnProgress(operation->Progress());
            co_await Engine::NextFrame();
        }
        // Stored before the events are raised, so listeners can also read it through Result().
        this->SetResult(GetResult(*operation));
        // T must be testable as a bool: a null pointer or empty optional takes the error path,
        // which never reports progress 1.
        if (this->Result())
        {
            this->OnProgress(1.0f);
            this->OnComplete(this->Result());
            co_return;
        }
        // Must come before OnError, which passes on the stored exception.
        this->SetException(std::make_exception_ptr(std::runtime_error("Failed to provide result during " + ToString())));
        this->OnError();
    }
};
} // namespace Moltrask
