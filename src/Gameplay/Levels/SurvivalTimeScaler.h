#pragma once
#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Core/IRestartable.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Injection/Contracts.h"
#include "Platform/Engine/Math.h"

namespace Zarnith
{
class GameplayState;

// Speeds survival up by raising the global time scale while the player plays; the ramp follows
// real seconds of play, so pauses and continue offers do not advance it.
class SurvivalTimeScaler : public IRestartable, public Engine::ITickable, public Engine::IDisposable
{
public:
    class Settings
    {
    public:
        float FinalSpeedMultiplier = 1.6f;
        // Seconds of play to reach the final speed; negative selects an exponential approach
        // (0.9 of the way after |D| seconds), 0 means at once.
        float DurationBeforeMaxDifficulty = 180.0f;

        static constexpr Engine::Range kSpeedMultiplierRange{0.1, 10};
        static constexpr Engine::Range kDurationRange{-86400, 86400};
    };

    SurvivalTimeScaler(GameplayState& state, const Settings& settings);
    ~SurvivalTimeScaler() override;
    SurvivalTimeScaler(const SurvivalTimeScaler&) = delete;
    SurvivalTimeScaler& operator=(const SurvivalTimeScaler&) = delete;

    void Tick() override;
    void Restart() override;
    void Dispose() override;

    float GetParameter(float elapsed) const;
    float GetValue() const;
    float Elapsed() const { return m_elapsed; }

private:
    void OnPhaseChanged(GameplayPhase phase);

    GameplayState& m_state;
    const Settings& m_settings;
    Engine::EventToken m_phaseToken;
    bool m_update = false;
    float m_startTimeScale = 1.0f;
    float m_elapsed = 0.0f;
    float m_exponentialParameter = 0.0f;
};
} // namespace Zarnith
