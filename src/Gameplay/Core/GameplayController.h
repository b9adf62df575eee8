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
    // The game-wide services are optional: without them their commands do nothing.
    GameplayController(Orbix& eye, GameplayState& state, GameplayRestarter& restarter, EnemySystem& enemySystem,
                       IGameplayHost* host, IAdTimer* adTimer, IGameplayAwarder* awarder, IAudioTypeToggle* audioToggle);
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
    IGameplayHost* m_host;
    IAdTimer* m_adTimer;
    IGameplayAwarder* m_awarder;
    IAudioTypeToggle* m_audioToggle;
};
} // namespace Zarnith
