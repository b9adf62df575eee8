/*
 * Ends or resumes task coroutines and passes control to whoever awaits them. Finish and Drop both
 * give up the run's own reference, and the last reference to go destroys the frame. A drop travels
 * up the chain of awaiting tasks, while a finish resumes the awaiter, or drops it if its owner has
 * ended.
 */
#include "Platform/Engine/Tasks/TaskPromiseBase.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Tasks/MainThreadDispatcher.h"

namespace Engine
{
void TaskPromiseBase::ResumeOrDrop()
{
    if (!OwnerAlive())
        Drop();
    else
        m_handle.resume();
}

void TaskPromiseBase::Drop()
{
    if (m_state != State::Running)
        return;
    // Set before anything else, so a repeated Drop returns early and the run's reference is
    // released once.
    m_state = State::Dropped;
    TaskPromiseBase* awaiter = m_continuation;
    m_continuation = nullptr;
    // The awaiting frame holds a handle to this one, so this frame outlives the call.
    if (awaiter)
        awaiter->Drop();
    Release();
}

void TaskPromiseBase::Release()
{
    if (--m_references == 0)
        Destroy();
}

void TaskPromiseBase::RethrowIfFaulted()
{
    m_observed = true;
    if (m_exception)
        std::rethrow_exception(m_exception);
}

void TaskPromiseBase::Destroy()
{
    if (m_exception && !m_observed)
    {
        try
        {
            std::rethrow_exception(m_exception);
        }
        catch (const std::exception& exception)
        {
            Debug::LogException(exception);
        }
        catch (...)
        {
            Debug::LogError("A task failed with an exception of unknown type");
        }
    }
    m_handle.destroy();
}

std::coroutine_handle<> TaskPromiseBase::Finish() noexcept
{
    if (m_state == State::Running)
        m_state = State::Succeeded;
    // Taken out first because Release may destroy this frame and its members.
    TaskPromiseBase* awaiter = m_continuation;
    m_continuation = nullptr;
    Release();
    if (!awaiter)
        return std::noop_coroutine();
    if (!awaiter->OwnerAlive())
    {
        awaiter->Drop();
        return std::noop_coroutine();
    }
    Application* application = Application::TryCurrent();
    if (!application || application->IsMainThread())
        return awaiter->m_handle;
    // The owner is checked again when the post runs, since it may end in the meantime.
    if (auto* dispatcher = application->FindService<MainThreadDispatcher>())
        dispatcher->Post([awaiter] { awaiter->ResumeOrDrop(); });
    return std::noop_coroutine();
}
} // namespace Engine
