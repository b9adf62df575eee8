#pragma once
#include <memory>
#include <vector>

#include "Gameplay/Core/BaseEvent.h"
#include "Gameplay/Enemies/Enemy.h"

namespace Zarnith
{
// An enemy's arrival at the eye, when its outcome is decided.
class EnemyCollisionEvent : public Moltrask::BaseEvent
{
public:
    class IListener
    {
    public:
        virtual ~IListener() = default;
        virtual void OnEnemyCollided(Enemy& enemy) = 0;
    };

    class Pool;

    EnemyCollisionEvent() : BaseEvent(0.0f) {}

    Zarnith::Enemy* Enemy() const { return m_enemy; }
    void SetListener(IListener* listener) { m_listener = listener; }

    void Execute() override;
    void Cancel() override;

    Moltrask::Event<Zarnith::Enemy&> EnemyCollided;

private:
    Zarnith::Enemy* m_enemy = nullptr;
    Pool* m_eventPool = nullptr;
    IListener* m_listener = nullptr;
};

class EnemyCollisionEvent::Pool : public RecyclingPool<EnemyCollisionEvent>
{
public:
    explicit Pool(Zarnith::Enemy::Pool& enemyPool) : m_enemyPool(enemyPool) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    Zarnith::Enemy::Pool& EnemyPool() const { return m_enemyPool; }
    EnemyCollisionEvent& Spawn(float position, Zarnith::Enemy& enemy);

protected:
    EnemyCollisionEvent& Create() override;
    void OnCreated(EnemyCollisionEvent& event) override;

private:
    Zarnith::Enemy::Pool& m_enemyPool;
    std::vector<std::unique_ptr<EnemyCollisionEvent>> m_owned;
};
} // namespace Zarnith
