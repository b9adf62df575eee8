#pragma once
#include <string>

#include "Gameplay/Core/GameplayHost.h"
#include "Gameplay/Core/GameplayTypes.h"

namespace Zarnith
{
class Enemy;
class EnemySystem;
class GameplayRestarter;
class GameplayState;
class Orbix;

// Turns the enemy system's reports and the player's choices into state transitions.
class GameplayController
{
public:
    struct Services
    {
        IGameplayHost* host = nullptr;
        IAdTimer* adTimer = nullptr;
        IGameplayAwarder* awarder = nullptr;
        IAudioTypeToggle* audioToggle = nullptr;
    };

    GameplayController(Orbix& eye, GameplayState& state, GameplayRestarter& restarter, EnemySystem& enemySystem,
                       Services services);
    ~GameplayController();
    GameplayController(const GameplayController&) = delete;
    GameplayController& operator=(const GameplayController&) = delete;

    void Exit();
    void Restart();
    void Choose(RestartAction action);
    void Rotate();
    void ToggleMusicWithSfx();

private:
    void ResetAdTimer();
    void SetResultBeforeGameOver();
    void DieIfEnemy(Enemy& enemy);
    void EndOfLevel();
    void FailLevel(const std::string& message);

    Orbix& m_eye;
    GameplayState& m_state;
    GameplayRestarter& m_restarter;
    EnemySystem& m_enemySystem;
    Services m_services;
};
} // namespace Zarnith
