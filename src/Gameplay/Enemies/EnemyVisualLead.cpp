/*
 * Moves the drawn enemy along the line from the origin through its actual position, to the radius
 * it has at its elapsed time plus the lead.
 */
#include "Gameplay/Enemies/EnemyVisualLead.h"

#include <algorithm>

#include "Gameplay/Enemies/EnemyMovement.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Zarnith
{
void EnemyVisualLead::LateUpdate()
{
    const auto lead = m_lead ? static_cast<float>(m_lead()) : 0.0f;
    const Engine::Vector3 actual = m_movement != nullptr ? m_movement->GetTransform().Position() : Engine::Vector3{};
    const float radius = actual.XY().Magnitude();
    // Also covers a missing movement, whose radius is zero, and avoids dividing by zero.
    if (lead == 0.0f || radius <= 0.0f)
        return GetTransform().SetLocalPosition({});
    const float drawn = EnemyMovement::RadiusAt(std::max(0.0f, m_movement->Elapsed() + lead));
    // At (3, 4) the radius is 5; a drawn radius of 4 gives (2.4, 3.2).
    GetTransform().SetPosition({actual.x * drawn / radius, actual.y * drawn / radius, actual.z});
}
} // namespace Zarnith
