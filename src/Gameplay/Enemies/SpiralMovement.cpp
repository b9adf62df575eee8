/*
 * Keeps the spawn angle until the radius first falls within the visibility distance, then adds up
 * to 90 degrees by the end of the run. GetPosition() remembers when that happened, so its calls
 * must come in time order.
 */
#include "Gameplay/Enemies/SpiralMovement.h"

#include "Gameplay/Core/GameplayMetrics.h"

namespace Zarnith
{
void SpiralMovement::Setup()
{
    m_startAngle = Moltrask::Angle::FromPosition(SpawnDirection());
    m_rotationStart = 0.0f;
}

Engine::Vector3 SpiralMovement::GetPosition(float elapsed)
{
    const float radius = RadiusAt(elapsed);
    float angle = m_startAngle;
    if (radius <= GameplayMetrics::VisibilityDistance())
    {
        if (m_rotationStart <= 0.0f)
            m_rotationStart = elapsed;
        const float duration = GameplayMetrics::SpawnToDeathDuration();
        // With a rotation start of 2 s and a duration of 4 s, 3 s gives 0.5, so 45 degrees.
        const float progress = Engine::Mathf::Clamp01((elapsed - m_rotationStart) / (duration - m_rotationStart));
        angle = m_startAngle + 90.0f * progress;
    }
    return Engine::Vector3(Moltrask::Angle::ToPosition(Moltrask::Angle(angle), radius));
}
} // namespace Zarnith
