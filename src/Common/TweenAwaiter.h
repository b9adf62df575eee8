#pragma once
#include <functional>

#include "Common/AwaiterBase.h"
#include "Platform/Engine/Tweening/Tween.h"

namespace Moltrask
{
// Waits for a tween to complete. It takes the tween's single completion slot (a callback set
// there before is replaced). A tween killed without completing never completes the awaiter.
class TweenAwaiter final : public AwaiterBase
{
public:
    explicit TweenAwaiter(Engine::Tween tween);
    ~TweenAwaiter() override;

    void Complete();

private:
    Engine::Tween m_tween;
};

TweenAwaiter GetAwaiter(Engine::Tween tween);

// The main-thread scheduler: runs the action now when called on the main thread, else posts it
// to the main thread.
void RunOnMainThread(std::function<void()> action);
} // namespace Moltrask
