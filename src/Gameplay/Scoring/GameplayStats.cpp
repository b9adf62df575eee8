/*
 * Puts a statistics record back to the start of a run, at construction and on later resets.
 */
#include "Gameplay/Scoring/GameplayStats.h"

#include "Gameplay/Core/GameplayUtility.h"

namespace Zarnith
{
void GameplayStats::Reset()
{
    m_deaths = 0;
    m_score = m_bonusKilled = m_bonusCollected = m_enemiesKilled = m_rotations = 0;
    m_longestCombo = m_longestChainCollected = m_longestChainKilled = 0;
    // Without a configuration, mode and type keep the values they had.
    if (const GameplayConfiguration* configuration = GameplayUtility::Configuration())
    {
        m_mode = configuration->GameplayMode();
        m_type = configuration->GameplayType();
    }
}
} // namespace Zarnith
