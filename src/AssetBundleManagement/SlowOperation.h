#pragma once
#include <exception>
#include <stdexcept>
#include <string>

#include "Common/IRoutineRunner.h"
#include "Platform/Engine/Tasks/Task.h"

namespace Moltrask
{
// Work spread over several frames that a caller either does at once (Execute) or steps as a
// routine (ExecuteAsync), then inspects: whether it still runs, what went wrong, what it made.
// SlowOperation<> has no result; SlowOperation<T> keeps one of a nullable type T.
template <class T = void>
class SlowOperation;

template <>
class SlowOperation<void>
{
public:
    virtual ~SlowOperation() = default;
    bool IsExecuting() const { return m_isExecuting; }
    std::exception_ptr Exception() const { return m_exception; }
    bool HasException() const { return m_exception != nullptr; }
    std::string ExceptionMessage() const
    {
        try
        {
            if (m_exception)
                std::rethrow_exception(m_exception);
        }
        catch (const std::exception& e)
        {
            return e.what();
        }
        catch (...)
        {
            return "unknown exception";
        }
        return {};
    }

    virtual void Execute() = 0;
    virtual Engine::Task<> ExecuteAsync(Engine::LifetimeToken owner) = 0;

protected:
    void SetExecuting(bool executing) { m_isExecuting = executing; }
    void SetException(std::exception_ptr exception) { m_exception = std::move(exception); }
    void Fail(const std::string& message) { m_exception = std::make_exception_ptr(std::runtime_error(message)); }

private:
    bool m_isExecuting = false;
    std::exception_ptr m_exception;
};

template <class T>
class SlowOperation : public SlowOperation<void>
{
public:
    const T& Result() const { return m_result; }
    // Does the whole work now and answers its result.
    virtual T ExecuteResult() = 0;
    void Execute() override { ExecuteResult(); }

protected:
    void SetResult(T result) { m_result = std::move(result); }

private:
    T m_result{};
};
} // namespace Moltrask
