/*
 * Translates collected and killed bonuses into a combo count and a score, and tells listeners
 * through events. Reward and Punish both go through SetConsecutive and then SetScore, so combo
 * listeners hear of a change before score listeners do.
 */
#include "Gameplay/Scoring/ScoreSystem.h"

#include <algorithm>

#include "Gameplay/Enemies/EnemySystem.h"

namespace Zarnith
{
ScoreSystem::ScoreSystem(EnemySystem& enemySystem, const Settings& settings, IProgressRecord& progress,
                         const GameplayConfiguration& configuration)
    : m_enemySystem(enemySystem), m_settings(settings), m_progress(progress), m_configuration(configuration)
{
    m_enemySystem.EnemyKilled.Add(this, &ScoreSystem::EnemyKilled);
    m_enemySystem.EnemyCollected.Add(this, &ScoreSystem::EnemyCollected);
}

ScoreSystem::~ScoreSystem()
{
    m_enemySystem.EnemyKilled.Remove(this, &ScoreSystem::EnemyKilled);
    m_enemySystem.EnemyCollected.Remove(this, &ScoreSystem::EnemyCollected);
}

void ScoreSystem::SetScore(int value)
{
    const int score = std::max(value, 0);
    if (score == m_score)
        return;
    const int old = m_score;
    // Stored before the event, so a handler that reads Score() gets the new total.
    m_score = score;
    bool newHighscore = false;
    const int best = m_progress.BestScore();
    // Needs an earlier best above 0 and a score strictly beyond it; equalling the best does not
    // count.
    if (m_configuration.GameplayType() == GameplayType::Survival && m_firstTimeHighscore && best > 0 && best < score)
    {
        m_firstTimeHighscore = false;
        newHighscore = true;
    }
    // Reports the change after flooring: losing 5 points from a score of 3 raises -3.
    ScoreChanged.Raise(score - old, newHighscore);
}

void ScoreSystem::SetConsecutive(int value)
{
    if (value == m_consecutive)
        return;
    m_consecutive = value;
    // Zero is tested first, so it means a break even when ComboStart is 0. With ComboStart 3,
    // counts 1 and 2 raise nothing, 3 starts the combo and 4 holds it.
    if (value == 0)
        ComboBroke.Raise();
    else if (value == m_settings.ComboStart)
        ComboStarted.Raise();
    else if (value > m_settings.ComboStart)
        ComboHeld.Raise();
}

void ScoreSystem::EnemyCollected(Enemy& enemy)
{
    if (enemy.Type() == EnemyType::Good)
        Reward();
}

void ScoreSystem::EnemyKilled(Enemy& enemy)
{
    if (enemy.Type() == EnemyType::Good)
        Punish();
}

void ScoreSystem::Reward()
{
    // Counted first, so the first bonus already gives 1 point. MaxCombo caps the points, not the
    // count: with 5, the seventh bonus gives 5.
    SetConsecutive(m_consecutive + 1);
    SetScore(m_score + std::min(m_consecutive, m_settings.MaxCombo));
}

void ScoreSystem::Punish()
{
    SetConsecutive(0); // raises ComboBroke only when a combo was running
    SetScore(m_score - m_settings.LostPointsOnComboBreak);
}

void ScoreSystem::Restart()
{
    // Written directly, so no event is raised and listeners must reset themselves.
    m_consecutive = 0;
    m_score = 0;
    m_firstTimeHighscore = true;
}
} // namespace Zarnith
