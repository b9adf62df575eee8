#pragma once
#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Core/IRestartable.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Injection/Contracts.h"

namespace Zarnith
{
class GameplayState;

// Speeds survival up by raising the global time scale while the player plays; the ramp follows
// real seconds of play, so pauses and continue offers do not advance it. It moves on each fixed
// step, and each new scale holds from that step's end: the run's clock is then the same whatever
// the frame rate.
class SurvivalTimeScaler : public IRestartable, public Engine::IFixedTickable, public Engine::IDisposable
{
public:
    class Settings
    {
    public:
        float FinalSpeedMultiplier = 1.6f;
        // Seconds of play to reach the final speed; negative selects an exponential approach
        // (0.9 of the way after |D| seconds), 0 means at once.
        float DurationBeforeMaxDifficulty = 180.0f;
    };

    SurvivalTimeScaler(GameplayState& state, const Settings& settings);
    ~SurvivalTimeScaler() override;
    SurvivalTimeScaler(const SurvivalTimeScaler&) = delete;
    SurvivalTimeScaler& operator=(const SurvivalTimeScaler&) = delete;

    void FixedTick() override;
    void Restart() override;
    void Dispose() override;

    float GetParameter(float elapsed) const;
    float GetValue() const;
    double Elapsed() const { return m_elapsed; }

private:
    void OnPhaseChanged(GameplayPhase phase);

    GameplayState& m_state;
    const Settings& m_settings;
    Engine::EventToken m_phaseToken;
    bool m_update = false;
    float m_startTimeScale = 1.0f;
    double m_elapsed = 0.0; // a float sum of 5 ms steps drifts by a tenth of a second in four minutes
    float m_exponentialParameter = 0.0f;
};
} // namespace Zarnith
