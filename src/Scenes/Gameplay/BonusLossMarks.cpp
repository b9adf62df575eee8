/*
 * Pairs two events to show a lost bonus: a negative score change leaves its amount in a shared
 * slot, and the kill that follows takes it and starts the label of that enemy's corner. Update
 * then moves and fades each running label by its age until its time is up. The pairing relies on
 * the score change arriving before the kill.
 */
#include "Scenes/Gameplay/BonusLossMarks.h"

#include <algorithm>
#include <charconv>

#include "Gameplay/Core/GameplayMetrics.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/TextLabel.h"
#include "Platform/Engine/Time.h"

namespace Zarnith
{
namespace
{
constexpr double kFadeInSeconds = 0.12;
constexpr double kFadeOutSeconds = 0.35;

// Unscaled, so the marks go on moving and fading when game time is slowed or stopped.
double Now() { return Engine::Time::State().UnscaledTime(); }
} // namespace

void BonusLossMarks::Initialize(ScoreSystem& score, EnemySystem& enemies, GameplayState& state)
{
    m_score = &score;
    m_enemies = &enemies;
    m_state = &state;
    m_score->ScoreChanged.Add(this, &BonusLossMarks::OnScoreChanged);
    m_enemies->EnemyKilled.Add(this, &BonusLossMarks::OnEnemyKilled);
    m_state->PhaseChanged.Add(this, &BonusLossMarks::OnPhaseChanged);
    for (Engine::TextLabel* label : m_labels)
        if (label != nullptr)
            label->GetGameObject().SetActive(false);
}

void BonusLossMarks::OnDestroy()
{
    // Initialize sets all three pointers together, so a null score means nothing was subscribed.
    if (m_score == nullptr)
        return;
    m_score->ScoreChanged.RemoveAll(this);
    m_enemies->EnemyKilled.RemoveAll(this);
    m_state->PhaseChanged.RemoveAll(this);
}

// The score system hears of a kill first (it was made before this): the loss is known by the time
// the kill reaches this.
void BonusLossMarks::OnScoreChanged(int deltaScore, bool)
{
    if (deltaScore < 0)
        m_loss = deltaScore;
}

void BonusLossMarks::OnEnemyKilled(Enemy& enemy)
{
    // With no loss noted, as when the score was already 0, the break shows nothing.
    if (enemy.Type() != EnemyType::Good || !m_loss)
        return;
    // The mask keeps the index within the four labels.
    const std::size_t corner = static_cast<std::size_t>(enemy.Corner()) & 3u;
    Engine::TextLabel* label = m_labels[corner];
    const int loss = *m_loss;
    // Taken even if the corner has no label, so the amount cannot be shown for a later break.
    m_loss.reset();
    if (label == nullptr)
        return;
    // The longest int takes 11 characters. No terminator is written, so the length comes from the
    // end pointer.
    char text[16];
    const auto end = std::to_chars(text, text + sizeof(text), loss).ptr;
    label->SetText(std::string_view(text, static_cast<std::size_t>(end - text)));
    // A second break at the same corner replaces the text and restarts the mark.
    m_shownAt[corner] = Now();
    label->GetGameObject().SetActive(true);
    // Sets the starting place and zero alpha at once, so the label does not appear where its last
    // mark ended.
    Place(corner, 0.0f);
}

void BonusLossMarks::OnPhaseChanged(GameplayPhase phase)
{
    // A new run starts clean; a pause or a death leaves the marks to finish.
    if (phase != GameplayPhase::Setup || m_state->IsResuming())
        return;
    m_loss.reset();
    for (std::size_t corner = 0; corner < m_labels.size(); ++corner)
    {
        m_shownAt[corner].reset();
        if (m_labels[corner] != nullptr)
            m_labels[corner]->GetGameObject().SetActive(false);
    }
}

void BonusLossMarks::Update()
{
    for (std::size_t corner = 0; corner < m_labels.size(); ++corner)
    {
        // A start time is set only for a corner that has a label, which is why the label is used
        // below without a null check.
        if (!m_shownAt[corner])
            continue;
        const double age = Now() - *m_shownAt[corner];
        if (age >= kSeconds)
        {
            m_shownAt[corner].reset();
            m_labels[corner]->GetGameObject().SetActive(false);
            continue;
        }
        Place(corner, static_cast<float>(age / kSeconds));
    }
}

void BonusLossMarks::Place(std::size_t corner, float progress)
{
    Engine::TextLabel& label = *m_labels[corner];
    const Engine::Vector2 road = GameplayMetrics::GetSpawnPosition(static_cast<SpawnLocation>(corner));
    // The lower bound prevents a division by zero for a road of no length.
    const float length = std::max(road.Magnitude(), 1e-4f);
    // Halfway through, the distance is 2.0 + 0.8 * 0.5 = 2.4.
    const float distance =
        Preferences::ReducedMotion() ? kFromDistance : kFromDistance + (kToDistance - kFromDistance) * progress;
    label.GetTransform().SetPosition({road.x / length * distance, road.y / length * distance, 0.0f});
    const double age = progress * kSeconds;
    // The smallest term wins: at 0.06 s the fade-in gives 0.5, from 0.12 to 0.65 s the mark is
    // fully opaque, and at 0.825 s the fade-out gives 0.5 again.
    const double alpha = std::min({1.0, age / kFadeInSeconds, (kSeconds - age) / kFadeOutSeconds});
    Engine::Color color = label.GetColor();
    color.a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    label.SetColor(color);
}
} // namespace Zarnith
