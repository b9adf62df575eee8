#include "Common/AwaiterBase.h"

#include <utility>

#include "Common/InvalidOperationException.h"
#include "Common/TweenAwaiter.h"
#include "Platform/Engine/Tasks/MainThreadDispatcher.h"

namespace Moltrask
{
AwaiterBase::AwaiterBase() : m_alive(m_lifetime.Token())
{
    // Completions may come from other threads; the dispatcher they post to must exist by then.
    if (Engine::Application* application = Engine::Application::TryCurrent())
        application->GetService<Engine::MainThreadDispatcher>();
}

void AwaiterBase::OnCompleted(Continuation continuation)
{
    if (m_hasContinuation)
        throw InvalidOperationException(kContinuationSetTwice);
    if (m_isCompleted)
        throw InvalidOperationException(kDoneBeforeContinuation);
    m_continuation = std::move(continuation);
    m_hasContinuation = true;
}

void AwaiterBase::MarkCompleted(Delivery delivery)
{
    if (m_isCompleted)
        throw InvalidOperationException(kDoneBeforeComplete);
    m_isCompleted = true;
    if (!m_hasContinuation)
        return;
    if (delivery == Delivery::Immediate)
    {
        // The continuation may destroy this awaiter: run it from a local.
        const Continuation continuation = std::move(m_continuation);
        continuation();
        return;
    }
    RunOnMainThread([this, alive = m_alive] {
        if (!alive.IsAlive())
            return;
        const Continuation continuation = std::move(m_continuation);
        continuation();
    });
}
} // namespace Moltrask
