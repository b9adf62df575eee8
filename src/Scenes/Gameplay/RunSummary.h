#pragma once
#include <cstdint>
#include <optional>

#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
class Text;
}

namespace Zarnith
{
class EnemySystem;
class GameplayState;
class IProgressRecord;

// The game-over dialog's message: the run's score and best combo, "New best!" when the best of
// survival or of the level fell (and how long a survival run lasted), or what broke the level.
class RunSummary final : public Engine::Component
{
public:
    static constexpr const char* kNewBest = "New best!";

    void SetText(Engine::Text& text) { m_text = &text; }
    void Initialize(GameplayState& state, EnemySystem& enemySystem, const IProgressRecord& progress);
    // The best this run has to beat: the saved one as it stood when the run began.
    std::int64_t BestBefore() const { return m_bestBefore; }

protected:
    void OnDestroy() override;

private:
    void Summarize();
    void OnPhaseChanged(GameplayPhase phase);
    // Survival's best, or the level's in the mode played.
    std::int64_t BestNow() const;

    Engine::Text* m_text = nullptr;
    GameplayState* m_state = nullptr;
    EnemySystem* m_enemySystem = nullptr;
    const IProgressRecord* m_progress = nullptr;
    std::int64_t m_bestBefore = 0;
    double m_played = 0.0;                // real seconds in Play so far
    std::optional<double> m_playingSince; // real time the run last went into Play
};
} // namespace Zarnith
