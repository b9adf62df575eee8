#pragma once
#include <array>
#include <optional>

#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
class TextLabel;
}

namespace Zarnith
{
class Enemy;
class EnemySystem;
class GameplayState;
class ScoreSystem;

// Where a bonus broke on a closed side, the points it took back ("-3") rise briefly from the eye
// towards its corner, so the loss is seen where it happened. Under reduced motion the mark stays
// where it appears and only fades. A break that finds the score at 0 costs nothing and shows nothing.
class BonusLossMarks final : public Engine::Component
{
public:
    static constexpr double kSeconds = 1.0;
    // From the centre along the corner's diagonal, in world units.
    static constexpr float kFromDistance = 2.0f;
    static constexpr float kToDistance = 2.8f;

    // One label per corner: two breaks at two corners show side by side.
    void SetLabels(const std::array<Engine::TextLabel*, 4>& labels) { m_labels = labels; }
    void Initialize(ScoreSystem& score, EnemySystem& enemies, GameplayState& state);

    // The label of a corner, to be looked at by tests.
    Engine::TextLabel* Label(SpawnLocation corner) const { return m_labels[static_cast<std::size_t>(corner)]; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnScoreChanged(int deltaScore, bool newHighscore);
    void OnEnemyKilled(Enemy& enemy);
    void OnPhaseChanged(GameplayPhase phase);
    void Place(std::size_t corner, float progress);

    std::array<Engine::TextLabel*, 4> m_labels{};
    std::array<std::optional<double>, 4> m_shownAt{}; // real time
    ScoreSystem* m_score = nullptr;
    EnemySystem* m_enemies = nullptr;
    GameplayState* m_state = nullptr;
    std::optional<int> m_loss;
};
} // namespace Zarnith
