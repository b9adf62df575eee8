#pragma once
#include <memory>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Tweening/Sequence.h"
#include "Platform/Engine/Tweening/Tween.h"

namespace Engine
{
// Owns the pooled tweens of an application and advances them at the Tweens stage. After warm-up
// starting a tween and running a frame of them allocate nothing. A tween made before the Tweens stage
// shows its first value in that same frame.
class TweenManager final : public ApplicationService, private IFrameListener
{
public:
    explicit TweenManager(Application& application);
    ~TweenManager() override;

    static TweenManager& Current();

    // A new playing tween of that kind; the factories of Tweens fill in its target and values.
    TweenCore& Create(TweenCore::Kind kind, float duration);
    Sequence CreateSequence();

    // Ends the top-level tweens under the key; answers how many.
    int Kill(const void* targetKey, bool complete = false);

    std::size_t ActiveCount() const;
    // Grows the pool so that this many tweens can run without allocating.
    void Reserve(std::size_t count);

    Ease DefaultEase() const { return m_defaultEase; }
    void SetDefaultEase(Ease ease) { m_defaultEase = ease; }

    void Update(float scaledDelta, float unscaledDelta);

private:
    void OnFrameStage(FrameStage stage) override;
    void Compact();
    void Release(TweenCore& core);
    TweenCore& Acquire();

    Application& m_application;
    std::vector<std::unique_ptr<TweenCore>> m_storage;
    std::vector<TweenCore*> m_free;
    std::vector<TweenCore*> m_active;
    Ease m_defaultEase = Ease::OutQuad;
};
} // namespace Engine
