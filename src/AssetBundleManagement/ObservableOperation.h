#pragma once
#include <exception>
#include <string>

#include "AssetBundleManagement/ObservableOperationCore.h"
#include "Common/ConcurrentEvent.h"

namespace Moltrask
{
// An operation that reports its start, progress and end (completion or error) to listeners.
// ObservableOperation<> ends with a message on error; ObservableOperation<T> completes with a
// result of the nullable type T and ends with its stored exception on error.
template <class T = void>
class ObservableOperation;

template <>
class ObservableOperation<void> : public ObservableOperationCore
{
public:
    using ObservableOperationCore::ObservableOperationCore;

    ConcurrentEvent<ObservableOperation&>& BeforeStart() { return m_beforeStart; }
    ConcurrentEvent<ObservableOperation&>& Complete() { return m_complete; }
    ConcurrentEvent<ObservableOperation&, float>& Progress() { return m_progress; }
    ConcurrentEvent<ObservableOperation&, const std::string&>& Error() { return m_error; }

    // For work that ends in its first step; throws rather than wait for a later frame.
    virtual void Execute() { RunToCompletion(); }

protected:
    void RaiseBeforeStart() override { m_beforeStart.Raise(*this); }
    void OnProgress(float progress) { m_progress.Raise(*this, progress); }
    void OnComplete()
    {
        m_complete.Raise(*this);
        MarkDone();
    }
    void OnError(const std::string& message)
    {
        m_error.Raise(*this, message);
        MarkDone();
    }

    std::exception_ptr m_exception;

private:
    ConcurrentEvent<ObservableOperation&> m_beforeStart;
    ConcurrentEvent<ObservableOperation&> m_complete;
    ConcurrentEvent<ObservableOperation&, float> m_progress;
    ConcurrentEvent<ObservableOperation&, const std::string&> m_error;
};

template <class T>
class ObservableOperation : public ObservableOperationCore
{
public:
    using ObservableOperationCore::ObservableOperationCore;

    const T& Result() const { return m_result; }
    std::exception_ptr Exception() const { return m_exception; }
    ConcurrentEvent<ObservableOperation&>& BeforeStart() { return m_beforeStart; }
    ConcurrentEvent<ObservableOperation&, const T&>& Complete() { return m_complete; }
    ConcurrentEvent<ObservableOperation&, float>& Progress() { return m_progress; }
    ConcurrentEvent<ObservableOperation&, std::exception_ptr>& Error() { return m_error; }

    // For work that ends in its first step; throws rather than wait for a later frame.
    virtual T ExecuteSync()
    {
        RunToCompletion();
        return m_result;
    }

protected:
    void SetResult(T result) { m_result = std::move(result); }
    void SetException(std::exception_ptr exception) { m_exception = std::move(exception); }
    void RaiseBeforeStart() override { m_beforeStart.Raise(*this); }
    void OnProgress(float progress) { m_progress.Raise(*this, progress); }
    void OnComplete(const T& result)
    {
        m_complete.Raise(*this, result);
        MarkDone();
    }
    void OnError()
    {
        m_error.Raise(*this, m_exception);
        MarkDone();
    }

private:
    T m_result{};
    std::exception_ptr m_exception;
    ConcurrentEvent<ObservableOperation&> m_beforeStart;
    ConcurrentEvent<ObservableOperation&, const T&> m_complete;
    ConcurrentEvent<ObservableOperation&, float> m_progress;
    ConcurrentEvent<ObservableOperation&, std::exception_ptr> m_error;
};
} // namespace Moltrask
