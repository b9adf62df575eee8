/*
 * Stores the radius and passes it to the colliders listed at that moment; null entries are
 * skipped.
 */
#include "Gameplay/Enemies/SectorsColliderManager.h"

#include "Gameplay/Enemies/CircularSectorCollider2D.h"

namespace Zarnith
{
void SectorsColliderManager::SetRadius(float radius)
{
    m_radius = radius;
    for (CircularSectorCollider2D* collider : m_colliders)
        if (collider != nullptr)
            collider->SetRadius(radius);
}
} // namespace Zarnith
