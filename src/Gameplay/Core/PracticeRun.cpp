/*
 * Keeps the count of enemies that got in during a practice run and turns it into the result.
 * Restart must come before each run: it clears the count and sets the time scale, which stays
 * changed until Dispose.
 */
#include "Gameplay/Core/PracticeRun.h"

#include <algorithm>

#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Scoring/GameplayStats.h"
#include "Platform/Engine/Time.h"

namespace Zarnith
{
PracticeRun::PracticeRun(PracticeRequest request, IProgressRecord* progress)
    : m_request(request), m_progress(progress)
{
    // A requested speed of 0.25 becomes 0.5, and 2.0 becomes 1.0.
    m_request.speed = std::clamp(m_request.speed, PracticeRequest::kSpeedRange.minimum, PracticeRequest::kSpeedRange.maximum);
}

void PracticeRun::CountEntered()
{
    ++m_entered;
    EnemyEntered.Raise();
}

std::int64_t PracticeRun::BestScore() const { return m_progress != nullptr ? m_progress->BestScore() : 0; }

GameplayResult PracticeRun::AwardGameplay(GameplayState& state)
{
    const auto* stats = dynamic_cast<const GameplayStats*>(state.Stats());
    // Deaths are checked first, so a death outranks the entered count; null or other stats fall
    // through to that count.
    if (stats != nullptr && stats->Deaths() > 0)
        return GameplayResult::LevelLost;
    return m_entered == 0 ? GameplayResult::LevelCompleted : GameplayResult::LevelFailed;
}

// The beat, the enemies and the drum all run on the scaled clock: they slow down together.
void PracticeRun::Restart()
{
    m_entered = 0;
    Engine::Time::SetTimeScale(static_cast<float>(m_request.speed));
}

void PracticeRun::Dispose() { Engine::Time::SetTimeScale(1.0f); }
} // namespace Zarnith
