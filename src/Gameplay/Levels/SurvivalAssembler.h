#pragma once
#include "Gameplay/Levels/IGameplayAssembler.h"
#include "Platform/Engine/Math.h"

namespace Engine
{
class XorShiftRandom;
}

namespace Zarnith
{
// Survival's endless source of encounters: one birth per call, with empty, bonus and enemy shares
// moving linearly from their start to their final values over the first intervals.
class SurvivalAssembler : public IGameplayAssembler
{
public:
    class Settings
    {
    public:
        float BonusProbability = 0.3f;
        float EnemyProbability = 0.5f; // the enemy share is what remains; kept for the designers
        float EmptyProbability = 0.2f;
        float FinalBonusProbability = 0.25f;
        float FinalEnemyProbability = 0.75f;
        float FinalEmptyProbability = 0.0f;
        float IntervalsBeforeMaxDifficulty = 200.0f;
        float SecondsPerInterval = 0.5f;

        static constexpr Engine::Range kProbabilityRange{0, 1}; // each of the six
        static constexpr Engine::Range kIntervalsRange{1, 1000000};
        static constexpr Engine::Range kSecondsPerIntervalRange{0.05, 10}; // as a level's beat
    };

    SurvivalAssembler(const Settings& settings, Engine::XorShiftRandom& random) : m_settings(settings), m_random(random) {}

    // Always true: survival never runs dry.
    bool FillEncounter(int& interval, Encounter& encounter) override;

private:
    const Settings& m_settings;
    Engine::XorShiftRandom& m_random;
};
} // namespace Zarnith
