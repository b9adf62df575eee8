#pragma once
#include <cmath>

#include "Gameplay/Core/GameplayTypes.h"

namespace Zarnith
{
// The beat length, kind and the player's offsets of the running gameplay; set once per gameplay scene.
class GameplayConfiguration
{
public:
    float SecondsPerInterval() const { return m_secondsPerInterval; }
    void SetSecondsPerInterval(float seconds) { m_secondsPerInterval = seconds; }
    Zarnith::GameplayType GameplayType() const { return m_gameplayType; }
    void SetGameplayType(Zarnith::GameplayType type) { m_gameplayType = type; }
    Zarnith::GameplayMode GameplayMode() const { return m_gameplayMode; }
    void SetGameplayMode(Zarnith::GameplayMode mode) { m_gameplayMode = mode; }
    // Seconds the player's taps land late: the game takes it off each tap. Kept to the whole
    // microsecond, as a replay records it, so its playback judges with the very same offset.
    double InputOffset() const { return m_inputOffset; }
    void SetInputOffset(double seconds) { m_inputOffset = std::round(seconds * 1e6) / 1e6; }
    // Seconds the sound reaches the player late: it is played that much sooner.
    double AudioOffset() const { return m_audioOffset; }
    void SetAudioOffset(double seconds) { m_audioOffset = seconds; }

private:
    float m_secondsPerInterval = 0.5f;
    Zarnith::GameplayType m_gameplayType = Zarnith::GameplayType::Level;
    Zarnith::GameplayMode m_gameplayMode = Zarnith::GameplayMode::Normal;
    double m_inputOffset = 0.0;
    double m_audioOffset = 0.0;
};
} // namespace Zarnith
