/*
 * Produces the next survival encounter by skipping intervals drawn as empty and giving the first
 * other one a single birth. The interval is read as the starting point and left one past the
 * birth, so a caller that passes it back continues the sequence.
 */
#include "Gameplay/Levels/SurvivalAssembler.h"

#include "Gameplay/Levels/Encounter.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Random/XorShiftRandom.h"

namespace Zarnith
{
bool SurvivalAssembler::FillEncounter(int& interval, Encounter& encounter)
{
    // The corner is drawn once per call, however many empty intervals are skipped.
    const auto corner = static_cast<SpawnLocation>(m_random.NextInt(4));
    float draw = 0.0f;
    float progress = 0.0f;
    float empty = 0.0f;
    while (true)
    {
        draw = static_cast<float>(m_random.NextDouble());
        progress = static_cast<float>(interval) / m_settings.IntervalsBeforeMaxDifficulty;
        empty = m_settings.EmptyProbability +
                (m_settings.FinalEmptyProbability - m_settings.EmptyProbability) * Engine::Mathf::Clamp01(progress);
        if (draw >= empty)
            break;
        ++interval;
    }
    const float bonus = m_settings.BonusProbability +
                        (m_settings.FinalBonusProbability - m_settings.BonusProbability) * Engine::Mathf::Clamp01(progress);
    // One draw settles both questions. With shares of 0.2 empty and 0.3 bonus, a draw below 0.2
    // skips the interval, one from 0.2 up to 0.5 brings a bonus and the rest an enemy.
    encounter.AddBirth(corner, draw - empty < bonus ? EnemyType::Good : EnemyType::Bad);
    ++interval;
    return true;
}
} // namespace Zarnith
