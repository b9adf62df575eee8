/*
 * Routes the enemy system's events and the player's commands into GameplayState. A bad enemy is
 * let in by a no-fail practice run, uses up the run's continue, or ends the run. Runs end through
 * GameplayState::GameOver(), whose BeforeGameIsOver event comes back here so the awarder can fill
 * in a missing result. The constructor subscribes and the destructor unsubscribes, so the state
 * and the enemy system must outlive this object.
 */
#include "Gameplay/Core/GameplayController.h"

#include "Gameplay/Core/GameplayRestarter.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Core/PracticeRun.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemySystem.h"

namespace Zarnith
{
GameplayController::GameplayController(Orbix& eye, GameplayState& state, GameplayRestarter& restarter,
                                       EnemySystem& enemySystem, IGameplayHost* host, IAdTimer* adTimer,
                                       IGameplayAwarder* awarder, IAudioTypeToggle* audioToggle, PracticeRun* practice)
    : m_eye(eye), m_state(state), m_restarter(restarter), m_enemySystem(enemySystem), m_host(host), m_adTimer(adTimer),
      m_awarder(awarder), m_audioToggle(audioToggle), m_practice(practice)
{
    state.Continued.Add(this, &GameplayController::ResetAdTimer);
    state.BeforeGameIsOver.Add(this, &GameplayController::SetResultBeforeGameOver);
    enemySystem.EnemyCollected.Add(this, &GameplayController::DieIfEnemy);
    enemySystem.EnemiesFinished.Add(this, &GameplayController::EndOfLevel);
    enemySystem.LevelError.Add(this, &GameplayController::FailLevel);
}

GameplayController::~GameplayController()
{
    m_state.Continued.RemoveAll(this);
    m_state.BeforeGameIsOver.RemoveAll(this);
    m_enemySystem.EnemyCollected.RemoveAll(this);
    m_enemySystem.EnemiesFinished.RemoveAll(this);
    m_enemySystem.LevelError.RemoveAll(this);
}

void GameplayController::Exit()
{
    if (m_host != nullptr)
        m_host->ExitGameplay();
}

void GameplayController::Restart()
{
    if (m_host == nullptr || !m_host->PlayAgain())
        m_restarter.RestartGameplay();
}

void GameplayController::AbandonAndRestart()
{
    // Abandon() makes the same check but reports nothing back; without this one, Restart() would
    // also run while paused or after the game is over.
    if (m_state.Phase() != GameplayPhase::Play)
        return;
    m_state.Abandon();
    Restart();
}

void GameplayController::Choose(RestartAction action)
{
    if (action == RestartAction::Continue)
    {
        m_state.Continue();
        return;
    }
    m_state.Die();
    m_state.GameOver();
}

void GameplayController::Rotate() { m_eye.Rotate(); }

void GameplayController::ToggleMusicWithSfx()
{
    if (m_audioToggle != nullptr)
        m_audioToggle->ToggleMusicWithSfx();
}

void GameplayController::ResetAdTimer()
{
    if (m_adTimer != nullptr)
        m_adTimer->ResetTimer();
}

void GameplayController::SetResultBeforeGameOver()
{
    // A result set earlier, such as LevelFailed from FailLevel(), is kept and the awarder is not
    // asked.
    if (m_state.Result() == GameplayResult::InProgress && m_awarder != nullptr)
        m_state.SetResult(m_awarder->AwardGameplay(m_state));
}

void GameplayController::DieIfEnemy(Enemy& enemy)
{
    // A run ends once: what arrives in the same instant as its end changes nothing.
    if (enemy.Type() != EnemyType::Bad || m_state.Phase() == GameplayPhase::GameOver)
        return;
    // Tested before the continue flag, so a no-fail run never spends it.
    if (m_practice != nullptr && m_practice->NoFail())
    {
        m_practice->CountEntered();
        return;
    }
    if (m_state.CanContinue())
    {
        // Cleared before the offer so it comes once: in survival the first bad enemy leads to
        // MaybeContinue, and a second one after continuing falls through to Die() and GameOver().
        m_state.SetCanContinue(false);
        m_state.MaybeContinue();
        return;
    }
    m_state.Die();
    m_state.GameOver();
}

void GameplayController::EndOfLevel()
{
    if (m_state.Phase() != GameplayPhase::GameOver)
        m_state.GameOver();
}

// A level that cannot be read on must not count as completed: the run ends as failed.
void GameplayController::FailLevel(const std::string&)
{
    if (m_state.Phase() == GameplayPhase::GameOver)
        return;
    // Must precede GameOver(), which would otherwise have the awarder decide a result that is
    // still InProgress.
    if (m_state.Result() == GameplayResult::InProgress)
        m_state.SetResult(m_state.IsSurvival() ? GameplayResult::SurvivalLost : GameplayResult::LevelFailed);
    m_state.GameOver();
}
} // namespace Zarnith
