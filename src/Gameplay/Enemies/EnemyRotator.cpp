/*
 * Draws a turning speed when enabled and applies it on every update, scaled by the frame time.
 */
#include "Gameplay/Enemies/EnemyRotator.h"

#include "Platform/Engine/Random/XorShiftRandom.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Zarnith
{
void EnemyRotator::OnEnable()
{
    // Without a generator u is 0, which gives the minimum; u = 0.5 between 90 and 270 gives 180.
    const double u = m_random != nullptr ? m_random->NextDouble() : 0.0;
    m_speedRotation = static_cast<float>(static_cast<double>(m_minRotationSpeed) +
                                         u * (static_cast<double>(m_maxRotationSpeed) - m_minRotationSpeed));
}

void EnemyRotator::Update() { GetTransform().RotateZ(m_speedRotation * Engine::Time::DeltaTime()); }
} // namespace Zarnith
