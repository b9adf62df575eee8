#pragma once
#include "Common/Event.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Injection/MemoryPool.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Zarnith
{
class EnemyMovement;
class EnemyRotator;

// Something travelling towards the eye: a bonus (Good) or an enemy (Bad).
class Enemy : public Engine::Component
{
public:
    // The system that keeps the enemy alive; told of every outcome before the enemy's own
    // subscribers, and then asked to take the enemy back.
    class IOwner
    {
    public:
        virtual ~IOwner() = default;
        virtual void OnEnemyCollected(Enemy& enemy) = 0;
        virtual void OnEnemyKilled(Enemy& enemy) = 0;
        virtual void OnEnemyRemoved(Enemy& enemy) = 0;
        virtual void DespawnEnemy(Enemy& enemy) = 0;
    };

    // Gives a freshly spawned enemy the look of the player's selected skin for its type (a bonus
    // skin for Good, an enemy skin for Bad), through its renderer.
    class ISkinApplier
    {
    public:
        virtual ~ISkinApplier() = default;
        virtual void ApplySkin(Enemy& enemy, EnemyType type) = 0;
    };

    class Pool;

    // Collected and Killed happen only while the enemy is on the field; Removed always.
    void Collect();
    void Kill();
    void Remove();

    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    EnemyType Type() const { return m_type; }
    void SetType(EnemyType type) { m_type = type; }
    // The corner it came from.
    SpawnLocation Corner() const { return m_corner; }
    EnemyMovement* Movement() const { return m_movement; }
    void SetMovement(EnemyMovement* movement) { m_movement = movement; }
    EnemyRotator* Rotator() const { return m_enemyRotator; }
    Engine::SpriteRenderer* Renderer() const { return m_renderer; }
    void SetRenderer(Engine::SpriteRenderer* renderer) { m_renderer = renderer; }
    void SetRotator(EnemyRotator* rotator) { m_enemyRotator = rotator; }
    void SetOwner(IOwner* owner) { m_owner = owner; }

    Moltrask::Event<Enemy&> Collected;
    Moltrask::Event<Enemy&> Killed;
    Moltrask::Event<Enemy&> Removed;

private:
    int m_index = 0;
    EnemyType m_type = EnemyType::Good;
    SpawnLocation m_corner = SpawnLocation::TopLeft;
    EnemyMovement* m_movement = nullptr;
    EnemyRotator* m_enemyRotator = nullptr;
    Engine::SpriteRenderer* m_renderer = nullptr;
    IOwner* m_owner = nullptr;
};

// Enemies made from the enemy template under the enemies' parent, inactive while in the pool.
// Spawning places the enemy on its corner, forgets its subscribers, starts its movement and shows it.
class Enemy::Pool : public Engine::MemoryPool<Enemy, int, SpawnLocation, EnemyType>
{
public:
    explicit Pool(ISkinApplier* skins = nullptr) : m_skins(skins) {}

protected:
    void OnCreated(Enemy& enemy) override;
    void Reinitialize(int index, SpawnLocation location, EnemyType type, Enemy& enemy) override;
    void OnDespawned(Enemy& enemy) override;

private:
    ISkinApplier* m_skins;
};
} // namespace Zarnith
