/*
 * Declares a pooled event that carries one enemy and a position. Its pool fills it in on each
 * reuse, and Execute or Cancel gives it back, so holders must not keep using it afterwards.
 */
#pragma once
#include "Gameplay/Core/BaseEvent.h"
#include "Gameplay/Enemies/Enemy.h"

namespace Zarnith
{
// An enemy's arrival at the eye, when its outcome is decided.
class EnemyCollisionEvent : public Moltrask::BaseEvent
{
public:
    // Told of the collision before the EnemyCollided subscribers.
    class IListener
    {
    public:
        virtual ~IListener() = default;
        virtual void OnEnemyCollided(Enemy& enemy) = 0;
    };

    class Pool;

    // The position is a placeholder until the pool's Reinitialize sets it.
    EnemyCollisionEvent() : BaseEvent(0.0) {}

    // Null until the pool hands the event out; Execute dereferences it unchecked.
    Zarnith::Enemy* Enemy() const { return m_enemy; }
    void SetListener(IListener* listener) { m_listener = listener; }

    void Execute() override;
    void Cancel() override;

    Moltrask::Event<Zarnith::Enemy&> EnemyCollided;

private:
    Zarnith::Enemy* m_enemy = nullptr;
    Pool* m_eventPool = nullptr;
    // Reset on each reuse, so it must be set again after taking.
    IListener* m_listener = nullptr;
};

// Hands out arrivals at a position for an enemy, without subscribers.
class EnemyCollisionEvent::Pool : public Engine::MemoryPool<EnemyCollisionEvent, double, Zarnith::Enemy&>
{
public:
    explicit Pool(Zarnith::Enemy::Pool& enemyPool) : m_enemyPool(enemyPool) {}

    Zarnith::Enemy::Pool& EnemyPool() const { return m_enemyPool; }

protected:
    void OnCreated(EnemyCollisionEvent& event) override;
    void Reinitialize(double position, Zarnith::Enemy& enemy, EnemyCollisionEvent& event) override;

private:
    // Held by reference, so the enemy pool must outlive this one.
    Zarnith::Enemy::Pool& m_enemyPool;
};
} // namespace Zarnith
