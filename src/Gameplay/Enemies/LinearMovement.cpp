/*
 * Fixes the angle once in Setup(), so GetPosition() varies only the radius with elapsed time.
 */
#include "Gameplay/Enemies/LinearMovement.h"

namespace Zarnith
{
void LinearMovement::Setup() { m_angle = Moltrask::Angle::FromPosition(SpawnDirection()); }

Engine::Vector3 LinearMovement::GetPosition(float elapsed)
{
    return Engine::Vector3(Moltrask::Angle::ToPosition(m_angle, RadiusAt(elapsed)));
}
} // namespace Zarnith
