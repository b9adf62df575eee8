#pragma once
#include <string>

#include "Gameplay/Core/GameplayHost.h"
#include "Gameplay/Core/GameplayTypes.h"
// Complete, for the containers that make the controller with its optional practice.
#include "Gameplay/Core/PracticeRun.h"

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
    // The game-wide services are optional: without them their commands do nothing. A practice run
    // that cannot fail lets enemies in without ending.
    GameplayController(Orbix& eye, GameplayState& state, GameplayRestarter& restarter, EnemySystem& enemySystem,
                       IGameplayHost* host, IAdTimer* adTimer, IGameplayAwarder* awarder, IAudioTypeToggle* audioToggle,
                       PracticeRun* practice);
    ~GameplayController();
    GameplayController(const GameplayController&) = delete;
    GameplayController& operator=(const GameplayController&) = delete;

    void Exit();
    void Restart();
    // The restart key in play: the run ends as a loss (kept and counted) and a new one starts.
    void AbandonAndRestart();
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
    PracticeRun* m_practice;
};
} // namespace Zarnith
