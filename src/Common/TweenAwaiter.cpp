#include "Common/TweenAwaiter.h"

#include "Platform/Engine/Tasks/MainThreadDispatcher.h"

namespace Moltrask
{
TweenAwaiter::TweenAwaiter(Engine::Tween tween) : m_tween(tween)
{
    m_tween.OnComplete([this] { Complete(); });
}

TweenAwaiter::~TweenAwaiter()
{
    // The tween must not call into an awaiter that is gone.
    if (!IsCompleted())
        m_tween.OnComplete(nullptr);
}

void TweenAwaiter::Complete() { MarkCompleted(Delivery::MainThread); }

TweenAwaiter GetAwaiter(Engine::Tween tween) { return TweenAwaiter(tween); }

void RunOnMainThread(std::function<void()> action) { Engine::MainThreadDispatcher::Run(std::move(action)); }
} // namespace Moltrask
