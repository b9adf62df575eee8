#pragma once
#include "Gameplay/Core/BaseEvent.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Enemies/Enemy.h"

namespace Zarnith
{
// Brings an enemy onto the field at its beat slot.
class EnemySpawnEvent : public Moltrask::BaseEvent
{
public:
    // The planner that scheduled the event, told without a subscription.
    class IListener
    {
    public:
        virtual ~IListener() = default;
        virtual void OnEnemySpawned(EnemySpawnEvent& event, Enemy& enemy) = 0;
        virtual void OnSpawnExecuted(EnemySpawnEvent& event) = 0;
    };

    class Pool;

    EnemySpawnEvent() : BaseEvent(0.0) {}

    int EnemyIndex() const { return m_enemyIndex; }
    Zarnith::SpawnLocation SpawnLocation() const { return m_spawnLocation; }
    EnemyType Type() const { return m_type; }
    void SetListener(IListener* listener) { m_listener = listener; }
    // Whether executing this event plans the next encounter (one event per encounter does).
    bool PlansNextSpawn() const { return m_plansNextSpawn; }
    void SetPlansNextSpawn(bool plans) { m_plansNextSpawn = plans; }

    void Execute() override;
    void Cancel() override;
    Enemy& Spawn();

    Moltrask::Event<Enemy&> EnemySpawned;

private:
    int m_enemyIndex = 0;
    Zarnith::SpawnLocation m_spawnLocation = Zarnith::SpawnLocation::TopLeft;
    EnemyType m_type = EnemyType::Good;
    Pool* m_eventPool = nullptr;
    Enemy::Pool* m_pool = nullptr;
    IListener* m_listener = nullptr;
    bool m_plansNextSpawn = false;
};

// Hands out events at the time of their beat slot, without subscribers.
class EnemySpawnEvent::Pool : public Engine::MemoryPool<EnemySpawnEvent, int, Zarnith::SpawnLocation, EnemyType>
{
public:
    explicit Pool(Enemy::Pool& enemyPool) : m_enemyPool(enemyPool) {}

    Enemy::Pool& EnemyPool() const { return m_enemyPool; }

protected:
    void OnCreated(EnemySpawnEvent& event) override;
    void Reinitialize(int index, Zarnith::SpawnLocation location, EnemyType type, EnemySpawnEvent& event) override;

private:
    Enemy::Pool& m_enemyPool;
};
} // namespace Zarnith
