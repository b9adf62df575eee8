/*
 * Writes the game-over message when the state raises GameIsOver. Initialize keeps the state and
 * the enemy system and subscribes Summarize; OnDestroy takes the subscription back. SetText has to
 * come before the event, because Summarize writes through m_text unchecked.
 */
#include "Scenes/Gameplay/RunSummary.h"

#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Scoring/GameplayStats.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void RunSummary::Initialize(GameplayState& state, EnemySystem& enemySystem)
{
    m_state = &state;
    m_enemySystem = &enemySystem;
    m_state->GameIsOver.Add(this, &RunSummary::Summarize);
}

void RunSummary::OnDestroy()
{
    // The state is null if Initialize never ran, and then there is no subscription to remove.
    if (m_state != nullptr)
        m_state->GameIsOver.RemoveAll(this);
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
    // Null when the stats are missing or of another type; the message is then blank.
    const auto* stats = dynamic_cast<const GameplayStats*>(m_state->Stats());
    m_text->SetText(stats == nullptr ? std::string()
                                     : Engine::Debug::Format("Score {0}\nBest combo {1}", stats->Score(),
                                                             stats->LongestCombo()));
}
} // namespace Zarnith
