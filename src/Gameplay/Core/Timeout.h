#pragma once
#include <functional>

#include "Common/Event.h"
#include "Gameplay/Core/RecyclingPool.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
class Transform;
}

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

// Timeouts made from an effect template under a parent; handing one out forgets its subscribers.
class Timeout::Pool : public RecyclingPool<Timeout>
{
public:
    using Template = std::function<Timeout&(Engine::Transform* parent)>;
    Pool(Template makeItem, Engine::Transform* parent);

    Timeout& Spawn();

protected:
    Timeout& Create() override;
    void OnCreated(Timeout& timeout) override;
    void OnDespawned(Timeout& timeout) override;

private:
    Template m_makeItem;
    Engine::Transform* m_parent;
};
} // namespace Zarnith
