#pragma once
#include "Gameplay/Core/GameplayTypes.h"

namespace Zarnith
{
// The beat length and kind of the running gameplay; set once per gameplay scene.
class GameplayConfiguration
{
public:
    float SecondsPerInterval() const { return m_secondsPerInterval; }
    void SetSecondsPerInterval(float seconds) { m_secondsPerInterval = seconds; }
    Zarnith::GameplayType GameplayType() const { return m_gameplayType; }
    void SetGameplayType(Zarnith::GameplayType type) { m_gameplayType = type; }
    Zarnith::GameplayMode GameplayMode() const { return m_gameplayMode; }
    void SetGameplayMode(Zarnith::GameplayMode mode) { m_gameplayMode = mode; }

private:
    float m_secondsPerInterval = 0.5f;
    Zarnith::GameplayType m_gameplayType = Zarnith::GameplayType::Level;
    Zarnith::GameplayMode m_gameplayMode = Zarnith::GameplayMode::Normal;
};
} // namespace Zarnith
