/*
 * Raises the global time scale from its start value to the final multiplier as real play time adds
 * up. Restart zeroes that time and stops the ramp until the next change to the Play phase, so it
 * belongs before that change. FixedTick then adds time and sets the scale from GetValue. Dispose
 * puts the scale back to 1, as a global value would otherwise outlast the run.
 */
#include "Gameplay/Levels/SurvivalTimeScaler.h"

#include <cmath>

#include "Gameplay/Core/GameplayState.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Time.h"

namespace Zarnith
{
SurvivalTimeScaler::SurvivalTimeScaler(GameplayState& state, const Settings& settings)
    : m_state(state), m_settings(settings)
{
    m_phaseToken = m_state.PhaseChanged.Add([this](GameplayPhase phase) { OnPhaseChanged(phase); });
}

// The handler captures this, so it must be removed before the object is gone.
SurvivalTimeScaler::~SurvivalTimeScaler() { m_state.PhaseChanged.Remove(m_phaseToken); }

void SurvivalTimeScaler::OnPhaseChanged(GameplayPhase phase) { m_update = phase == GameplayPhase::Play; }

void SurvivalTimeScaler::FixedTick()
{
    if (!m_update)
        return;
    // The real seconds this step lasted.
    m_elapsed += Engine::Time::UnscaledDeltaTime();
    Engine::Time::SetTimeScale(GetValue());
}

void SurvivalTimeScaler::Restart()
{
    m_update = false;
    m_elapsed = 0.0;
    Engine::Time::SetTimeScale(m_startTimeScale);
    // 2.3025851 is ln 10. A duration of -60 gives about 0.0384, and after 60 seconds GetParameter
    // returns 1 - exp(-2.3026), or 0.9.
    if (m_settings.DurationBeforeMaxDifficulty < 0.0f)
        m_exponentialParameter = -2.3025851f / m_settings.DurationBeforeMaxDifficulty;
}

void SurvivalTimeScaler::Dispose() { Engine::Time::SetTimeScale(1.0f); }

float SurvivalTimeScaler::GetParameter(float elapsed) const
{
    const float duration = m_settings.DurationBeforeMaxDifficulty;
    if (Engine::Mathf::Approximately(duration, 0.0f))
        return 1.0f;
    if (duration >= 0.0f)
        return elapsed / duration;
    return 1.0f - std::exp(-m_exponentialParameter * elapsed);
}

float SurvivalTimeScaler::GetValue() const
{
    // With the default settings, 90 of 180 seconds give 0.5 and a scale of 1 + 0.6 * 0.5 = 1.3.
    // The clamp holds the final speed once the linear parameter passes 1.
    return m_startTimeScale +
           (m_settings.FinalSpeedMultiplier - m_startTimeScale) * Engine::Mathf::Clamp01(GetParameter(static_cast<float>(m_elapsed)));
}
} // namespace Zarnith
