/*
 * Holds the state of one run and announces its changes through events that other objects subscribe
 * to. Restart() returns it to Setup, and GameOver() closes it with two events followed by the
 * phase change.
 */
#include "Gameplay/Core/GameplayState.h"

#include "Gameplay/Core/GameplayUtility.h"

namespace Zarnith
{
GameplayState::GameplayState(IGameplayHost* host, IGameplayStats* stats)
    : m_gameController(host), m_stats(stats), m_level(host != nullptr ? host->CurrentLevel() : nullptr)
{
}

void GameplayState::Initialize()
{
    if (m_gameController != nullptr)
        m_gameController->OnGameplayStateCreated(*this);
}

void GameplayState::Dispose()
{
    if (m_gameController != nullptr)
        m_gameController->OnGameplayStateDestroyed(*this);
}

void GameplayState::SetPhase(GameplayPhase phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    PhaseChanged.Raise(phase);
}

void GameplayState::ResumeInto(GameplayPhase phase)
{
    m_resuming = true;
    SetPhase(phase);
    m_resuming = false;
}

void GameplayState::Restart()
{
    // The fields are reset before SetPhase(), so PhaseChanged handlers already see the new run's
    // values. Only survival starts with a continue.
    m_canContinue = IsSurvival();
    m_abandoned = false;
    m_result = GameplayResult::InProgress;
    if (const GameplayConfiguration* configuration = GameplayUtility::Configuration())
        m_mode = configuration->GameplayMode();
    SetPhase(GameplayPhase::Setup);
    if (m_stats != nullptr)
        m_stats->Reset();
}

void GameplayState::MaybeContinue() { SetPhase(GameplayPhase::MaybeContinue); }
void GameplayState::Die() { Died.Raise(); }

void GameplayState::GameOver()
{
    // Handlers of this first event may still set the result, which GameIsOver handlers can then
    // read.
    BeforeGameIsOver.Raise();
    GameIsOver.Raise();
    SetPhase(GameplayPhase::GameOver);
}

void GameplayState::Abandon()
{
    if (m_phase != GameplayPhase::Play)
        return;
    // Raised while the phase is still Play, because LevelStreamer catches the timeline up only
    // while streaming.
    Abandoning.Raise();
    m_abandoned = true;
    Die();
    GameOver();
}

void GameplayState::Continue()
{
    Continued.Raise();
    SetPhase(GameplayPhase::Play);
}
} // namespace Zarnith
