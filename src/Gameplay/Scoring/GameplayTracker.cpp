/*
 * Listens to the score, enemy, eye and state events and writes what they tell into the statistics
 * record owned through the gameplay state. The running chains live here, while the record keeps
 * only their longest lengths. When the state announces the coming end of the game, the record is
 * passed to the progress store. Subscriptions last from constructor to destructor, so the event
 * sources must outlive the tracker.
 */
#include "Gameplay/Scoring/GameplayTracker.h"

#include <algorithm>
#include <stdexcept>

#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Scoring/ScoreSystem.h"

namespace Zarnith
{
GameplayTracker::GameplayTracker(ScoreSystem& scoreSystem, EnemySystem& enemySystem, GameplayState& state, Orbix& eye,
                                 IProgressRecord& progress)
    : m_scoreSystem(scoreSystem), m_enemySystem(enemySystem), m_state(state), m_eye(eye),
      m_progress(progress)
{
    // Checked once here because Stats() casts without a check. It comes before the subscriptions:
    // a throwing constructor runs no destructor, so handlers added earlier would stay behind.
    if (dynamic_cast<GameplayStats*>(m_state.Stats()) == nullptr)
        throw std::logic_error("GameplayTracker: the gameplay state carries no GameplayStats");
    m_scoreSystem.ComboHeld.Add(this, &GameplayTracker::UpdateLongestCombo);
    m_scoreSystem.ScoreChanged.Add(this, &GameplayTracker::UpdateScore);
    m_enemySystem.EnemyCollected.Add(this, &GameplayTracker::UpdateCollected);
    m_enemySystem.EnemyKilled.Add(this, &GameplayTracker::UpdateKilled);
    m_state.Died.Add(this, &GameplayTracker::AddDeaths);
    m_state.BeforeGameIsOver.Add(this, &GameplayTracker::GameIsOver);
    m_eye.Rotated.Add(this, &GameplayTracker::UpdateRotations);
    // A restart (the only way into Setup) begins a new run with fresh chains.
    m_state.PhaseChanged.Add(this, &GameplayTracker::OnPhaseChanged);
}

GameplayTracker::~GameplayTracker()
{
    m_scoreSystem.ComboHeld.RemoveAll(this);
    m_scoreSystem.ScoreChanged.RemoveAll(this);
    m_enemySystem.EnemyCollected.RemoveAll(this);
    m_enemySystem.EnemyKilled.RemoveAll(this);
    m_state.Died.RemoveAll(this);
    m_state.BeforeGameIsOver.RemoveAll(this);
    m_eye.Rotated.RemoveAll(this);
    m_state.PhaseChanged.RemoveAll(this);
}

GameplayStats& GameplayTracker::Stats() const { return *static_cast<GameplayStats*>(m_state.Stats()); }

// Takes the total from the score system, which stores it before raising the event, instead of
// adding up differences.
void GameplayTracker::UpdateScore(int, bool) { Stats().SetScore(m_scoreSystem.Score()); }

void GameplayTracker::UpdateLongestCombo()
{
    Stats().SetLongestCombo(std::max(Stats().LongestCombo(), m_scoreSystem.Consecutive()));
}

void GameplayTracker::UpdateCollected(Enemy& enemy)
{
    // Collecting an enemy of whatever type ends the kill chain, hence its place before the type
    // check.
    m_chainKilled = 0;
    if (enemy.Type() != EnemyType::Good)
        return;
    GameplayStats& stats = Stats();
    stats.SetBonusCollected(stats.BonusCollected() + 1);
    ++m_chainCollected;
    stats.SetLongestChainCollected(std::max<std::int64_t>(stats.LongestChainCollected(), m_chainCollected));
}

void GameplayTracker::UpdateKilled(Enemy& enemy)
{
    GameplayStats& stats = Stats();
    // Kills of both kinds lengthen this chain, but only a killed bonus ends the collected one:
    // bonus collected, Bad killed, bonus collected makes a collected chain of 2.
    ++m_chainKilled;
    stats.SetLongestChainKilled(std::max<std::int64_t>(stats.LongestChainKilled(), m_chainKilled));
    if (enemy.Type() == EnemyType::Bad)
        stats.SetEnemiesKilled(stats.EnemiesKilled() + 1);
    else
    {
        stats.SetBonusKilled(stats.BonusKilled() + 1);
        m_chainCollected = 0;
    }
}

// Set, not added to: a run counts at most one death, however often Died is raised.
void GameplayTracker::AddDeaths() { Stats().SetDeaths(1); }

void GameplayTracker::GameIsOver() { m_progress.RegisterGameplayStats(Stats()); }

void GameplayTracker::UpdateRotations() { Stats().SetRotations(Stats().Rotations() + 1); }

void GameplayTracker::OnPhaseChanged(GameplayPhase phase)
{
    if (phase == GameplayPhase::Setup)
        m_chainCollected = m_chainKilled = 0;
}
} // namespace Zarnith
