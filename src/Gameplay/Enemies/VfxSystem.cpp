/*
 * Subscribes to the enemy system and plays a pooled explosion at the enemy's position;
 * OnTimedOut() later hides it and returns it to the pool. The enemy system must outlive this
 * object, whose destructor unsubscribes from it.
 */
#include "Gameplay/Enemies/VfxSystem.h"

#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Platform/Engine/GameObject.h"

namespace Zarnith
{
VfxSystem::VfxSystem(EnemySystem& enemySystem, Timeout::Pool& pool) : m_enemySystem(enemySystem), m_pool(pool)
{
    enemySystem.EnemyRemoved.Add(this, &VfxSystem::ShowExplosion);
    enemySystem.EnemyKilled.Add(this, &VfxSystem::ShowExplosion);
}

VfxSystem::~VfxSystem()
{
    m_enemySystem.EnemyRemoved.RemoveAll(this);
    m_enemySystem.EnemyKilled.RemoveAll(this);
}

void VfxSystem::ShowExplosion(Enemy& enemy)
{
    Timeout& explosion = m_pool.Spawn();
    explosion.SetListener(this);
    // Moved before it is activated, so it does not show at its previous place.
    explosion.GetTransform().SetPosition(enemy.GetTransform().Position());
    explosion.GetGameObject().SetActive(true);
    explosion.Play();
}

void VfxSystem::OnTimedOut(Timeout& timeout)
{
    timeout.GetGameObject().SetActive(false);
    m_pool.Despawn(timeout);
}
} // namespace Zarnith
