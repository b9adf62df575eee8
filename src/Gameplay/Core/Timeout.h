#pragma once
#include "Common/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Injection/MemoryPool.h"

namespace Zarnith
{
// Fires once after its duration of scaled time (explosion effects).
class Timeout : public Engine::Component
{
public:
    // The owner that took the timeout from its pool; notified without a subscription.
    class IListener
    {
    public:
        virtual ~IListener() = default;
        virtual void OnTimedOut(Timeout& timeout) = 0;
    };

    class Pool;

    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    float Elapsed() const { return m_elapsed; }
    void SetListener(IListener* listener) { m_listener = listener; }

    void Play();

    Moltrask::Event<Timeout&> TimedOut;

protected:
    void Update() override;

private:
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
    IListener* m_listener = nullptr;
};

// Explosion effects, inactive while in the pool; handing one out forgets its subscribers.
class Timeout::Pool : public Engine::MemoryPool<Timeout>
{
protected:
    void OnCreated(Timeout& timeout) override;
    void Reinitialize(Timeout& timeout) override;
    void OnDespawned(Timeout& timeout) override;
};
} // namespace Zarnith
