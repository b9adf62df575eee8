/*
 * Shows one of two panels according to the gameplay phase and passes button clicks to the gameplay
 * controller. SetWidgets must come before Initialize, which uses the widget pointers without
 * checking them. Each phase change sets both panels, and entering GameOver also fills in the title
 * and detail from the state's result, the level's error or the run's stats.
 */
#include "Scenes/Gameplay/GameOverOverlay.h"

#include "Gameplay/Core/GameplayController.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Scoring/GameplayStats.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void GameOverOverlay::Initialize(GameplayController& controller, GameplayState& state, EnemySystem& enemySystem)
{
    m_controller = &controller;
    m_state = &state;
    m_enemySystem = &enemySystem;
    m_state->PhaseChanged.Add(this, &GameOverOverlay::OnPhaseChanged);
    m_widgets.restart->OnClick.Add([this] { m_controller->Restart(); });
    m_widgets.exit->OnClick.Add([this] { m_controller->Exit(); });
    m_widgets.continueRun->OnClick.Add([this] { m_controller->Choose(RestartAction::Continue); });
    m_widgets.cancel->OnClick.Add([this] { m_controller->Choose(RestartAction::Cancel); });
    // The current phase is applied at once, as the event reports only later changes.
    OnPhaseChanged(m_state->Phase());
}

void GameOverOverlay::OnDestroy()
{
    if (m_state != nullptr)
        m_state->PhaseChanged.RemoveAll(this);
}

const char* GameOverOverlay::TitleOf(GameplayResult result)
{
    switch (result)
    {
    case GameplayResult::LevelCompleted: return "Level complete!";
    case GameplayResult::LevelLost: return "Level lost";
    case GameplayResult::LevelFailed: return "Level failed";
    case GameplayResult::SurvivalLost: return "Game over";
    case GameplayResult::InProgress: break;
    }
    // InProgress and values outside the list end here, so the title is never null.
    return "Game over";
}

void GameOverOverlay::OnPhaseChanged(GameplayPhase phase)
{
    // Both panels are set on every change, so leaving a phase hides its panel without a separate
    // step.
    m_widgets.gameOverPanel->SetActive(phase == GameplayPhase::GameOver);
    m_widgets.continuePanel->SetActive(phase == GameplayPhase::MaybeContinue);
    if (phase == GameplayPhase::GameOver)
        ShowResult();
}

void GameOverOverlay::ShowResult()
{
    m_widgets.title->SetText(TitleOf(m_state->Result()));
    // A level that cannot be read on tells the player why, instead of a score.
    const std::string& error = m_enemySystem->LevelErrorMessage();
    if (!error.empty())
    {
        m_widgets.detail->SetText(Engine::Debug::Format("This level is damaged:\n{0}", error));
        return;
    }
    // Stats that are missing or of another type give null and leave the detail empty. With a score
    // of 120 and a longest combo of 8 it reads "Score 120   Best combo 8".
    const auto* stats = dynamic_cast<const GameplayStats*>(m_state->Stats());
    m_widgets.detail->SetText(stats == nullptr ? std::string()
                                               : Engine::Debug::Format("Score {0}   Best combo {1}", stats->Score(),
                                                                       stats->LongestCombo()));
}
} // namespace Zarnith
