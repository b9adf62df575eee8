#pragma once
#include "Gameplay/Core/Timeout.h"

namespace Zarnith
{
class Enemy;
class EnemySystem;

// An explosion wherever an enemy is killed or removed.
class VfxSystem : private Timeout::IListener
{
public:
    VfxSystem(EnemySystem& enemySystem, Timeout::Pool& pool);
    ~VfxSystem() override;
    VfxSystem(const VfxSystem&) = delete;
    VfxSystem& operator=(const VfxSystem&) = delete;

private:
    void ShowExplosion(Enemy& enemy);
    void OnTimedOut(Timeout& timeout) override;

    EnemySystem& m_enemySystem;
    Timeout::Pool& m_pool;
};
} // namespace Zarnith
