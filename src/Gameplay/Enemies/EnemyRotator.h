#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
class XorShiftRandom;
}

namespace Zarnith
{
// Spins a bad enemy about its centre at a speed drawn anew for each life.
class EnemyRotator : public Engine::Component
{
public:
    // The game-wide generator.
    void Initialize(Engine::XorShiftRandom& random) { m_random = &random; }

    float MinRotationSpeed() const { return m_minRotationSpeed; }
    void SetMinRotationSpeed(float degreesPerSecond) { m_minRotationSpeed = degreesPerSecond; }
    float MaxRotationSpeed() const { return m_maxRotationSpeed; }
    void SetMaxRotationSpeed(float degreesPerSecond) { m_maxRotationSpeed = degreesPerSecond; }
    float SpeedRotation() const { return m_speedRotation; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::XorShiftRandom* m_random = nullptr;
    float m_minRotationSpeed = 90.0f;
    float m_maxRotationSpeed = 270.0f;
    float m_speedRotation = 0.0f;
};
} // namespace Zarnith
