/*
 * Ends an enemy's life in one of three ways and prepares pooled enemies for the next. Each ending
 * tells the owner, has it despawn the enemy, then raises the enemy's own event. The pool's
 * Reinitialize resets what the last life left behind before showing the enemy again.
 */
#include "Gameplay/Enemies/Enemy.h"

#include "Gameplay/Core/GameplayMetrics.h"
#include "Gameplay/Enemies/EnemyMovement.h"
#include "Gameplay/Enemies/EnemyRotator.h"
#include "Platform/Engine/GameObject.h"

namespace Zarnith
{
void Enemy::Collect()
{
    // Once despawning has made the enemy inactive, a second Collect or Kill does nothing.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    if (m_owner != nullptr)
    {
        m_owner->OnEnemyCollected(*this);
        m_owner->DespawnEnemy(*this);
    }
    // Subscribers run after the despawn, so with an owner they receive an enemy already handed
    // back.
    Collected.Raise(*this);
}

void Enemy::Kill()
{
    if (!GetGameObject().ActiveInHierarchy())
        return;
    if (m_owner != nullptr)
    {
        m_owner->OnEnemyKilled(*this);
        m_owner->DespawnEnemy(*this);
    }
    Killed.Raise(*this);
}

void Enemy::Remove()
{
    if (m_owner != nullptr)
    {
        m_owner->OnEnemyRemoved(*this);
        m_owner->DespawnEnemy(*this);
    }
    Removed.Raise(*this);
}

void Enemy::Pool::Reinitialize(int index, SpawnLocation location, EnemyType type, Enemy& enemy)
{
    enemy.SetIndex(index);
    enemy.SetType(type);
    enemy.m_corner = location;
    if (m_skins != nullptr)
        m_skins->ApplySkin(enemy, type);
    enemy.GetTransform().SetPosition(Engine::Vector3(GameplayMetrics::GetSpawnPosition(location)));
    enemy.Collected.Clear();
    enemy.Killed.Clear();
    enemy.Removed.Clear();
    // The previous life's owner is dropped; the new one must call SetOwner after spawning to be
    // told of outcomes.
    enemy.m_owner = nullptr;
    if (enemy.m_movement != nullptr)
        enemy.m_movement->Reinitialize();
    if (enemy.m_enemyRotator != nullptr)
        enemy.m_enemyRotator->SetEnabled(type == EnemyType::Bad);
    enemy.GetGameObject().SetActive(true);
}

void Enemy::Pool::OnCreated(Enemy& enemy) { enemy.GetGameObject().SetActive(false); }
void Enemy::Pool::OnDespawned(Enemy& enemy) { enemy.GetGameObject().SetActive(false); }
} // namespace Zarnith
