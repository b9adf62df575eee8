#pragma once
#include "Gameplay/Core/GameplayHost.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Scoring/GameplayStats.h"

namespace Zarnith
{
class Enemy;
class EnemySystem;
class GameplayState;
class Orbix;
class ScoreSystem;

// Fills the run's statistics from the play field's events and registers them with the save when
// the run is over.
class GameplayTracker
{
public:
    GameplayTracker(ScoreSystem& scoreSystem, EnemySystem& enemySystem, GameplayState& state, Orbix& eye,
                    IProgressRecord& progress);
    ~GameplayTracker();
    GameplayTracker(const GameplayTracker&) = delete;
    GameplayTracker& operator=(const GameplayTracker&) = delete;

    // The state's statistics record.
    GameplayStats& Stats() const;

private:
    void UpdateScore(int deltaScore, bool isHighscore);
    void UpdateLongestCombo();
    void UpdateCollected(Enemy& enemy);
    void UpdateKilled(Enemy& enemy);
    void AddDeaths();
    void GameIsOver();
    void UpdateRotations();
    void OnPhaseChanged(GameplayPhase phase);

    ScoreSystem& m_scoreSystem;
    EnemySystem& m_enemySystem;
    GameplayState& m_state;
    Orbix& m_eye;
    IProgressRecord& m_progress;
    int m_chainCollected = 0;
    int m_chainKilled = 0;
};
} // namespace Zarnith
