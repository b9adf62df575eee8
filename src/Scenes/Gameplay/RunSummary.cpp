#include "Scenes/Gameplay/RunSummary.h"

#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Levels/Level.h"
#include "Gameplay/Scoring/GameplayStats.h"
#include "Gameplay/Core/GameplayHost.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void RunSummary::Initialize(GameplayState& state, EnemySystem& enemySystem, const IProgressRecord& progress)
{
    m_state = &state;
    m_enemySystem = &enemySystem;
    m_progress = &progress;
    m_bestBefore = BestNow();
    m_state->GameIsOver.Add(this, &RunSummary::Summarize);
    m_state->PhaseChanged.Add(this, &RunSummary::OnPhaseChanged);
}

void RunSummary::OnDestroy()
{
    if (m_state == nullptr)
        return;
    m_state->GameIsOver.RemoveAll(this);
    m_state->PhaseChanged.RemoveAll(this);
}

void RunSummary::OnPhaseChanged(GameplayPhase phase)
{
    const double now = Engine::Time::State().UnscaledTime();
    if (phase == GameplayPhase::Setup)
    {
        // A new run: the best to beat is the one before it.
        m_bestBefore = BestNow();
        m_played = 0.0;
        m_playingSince.reset();
    }
    else if (phase == GameplayPhase::Play && !m_playingSince)
        m_playingSince = now;
    if (phase != GameplayPhase::Play && m_playingSince)
    {
        m_played += now - *m_playingSince;
        m_playingSince.reset();
    }
}

void RunSummary::Summarize()
{
    // A level that cannot be read on tells the player why, instead of a score.
    const std::string& error = m_enemySystem->LevelErrorMessage();
    if (!error.empty())
    {
        m_text->SetText(Engine::Debug::Format("This level is damaged:\n{0}", error));
        return;
    }
    const auto* stats = dynamic_cast<const GameplayStats*>(m_state->Stats());
    if (stats == nullptr)
    {
        m_text->SetText("");
        return;
    }
    // The combo a player sees is the run of bonuses whose points count up (+1, +2, ...);
    // LongestCombo counts only runs that went past the combo's start, and is 0 below it.
    std::string text =
        Engine::Debug::Format("Score {0}\nBest combo {1}", stats->Score(), stats->LongestChainCollected());
    if (m_state->IsSurvival())
    {
        // The run is over at this moment, whether it was in play or at the offer.
        double played = m_played;
        if (m_playingSince)
            played += Engine::Time::State().UnscaledTime() - *m_playingSince;
        const int seconds = static_cast<int>(played);
        text += Engine::Debug::Format("\nSurvived {0}:{1:02}", seconds / 60, seconds % 60);
    }
    if (stats->Score() > m_bestBefore)
        text += Engine::Debug::Format("\n{0}", kNewBest);
    m_text->SetText(text);
}

std::int64_t RunSummary::BestNow() const
{
    if (const Level* level = m_state->Level())
        return m_progress->LevelBest(*level, m_state->Mode()).value_or(0);
    return m_progress->BestScore();
}
} // namespace Zarnith
