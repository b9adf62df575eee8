/*
 * Builds a quarter-disc polygon and hands it to the object's collider. Awake finds or adds that
 * collider; each setter stores its value and rebuilds the whole path.
 */
#include "Gameplay/Enemies/CircularSectorCollider2D.h"

#include "Gameplay/Core/Angle.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Physics/PolygonCollider2D.h"

namespace Zarnith
{
void CircularSectorCollider2D::Awake()
{
    m_collider = GetGameObject().GetComponent<Engine::PolygonCollider2D>();
    if (m_collider == nullptr)
        m_collider = &GetGameObject().AddComponent<Engine::PolygonCollider2D>();
    Rebuild();
}

void CircularSectorCollider2D::SetOffset(float degrees)
{
    m_offset = degrees;
    Rebuild();
}

void CircularSectorCollider2D::SetSides(int sides)
{
    if (sides < 1)
    {
        Engine::Debug::LogWarning("CircularSectorCollider2D: {0} sides cannot make a sector; using 1", sides);
        sides = 1;
    }
    m_sides = sides;
    Rebuild();
}

void CircularSectorCollider2D::SetRadius(float radius)
{
    m_radius = radius;
    Rebuild();
}

void CircularSectorCollider2D::Rebuild()
{
    // Setters called before Awake only store their values; Awake then builds from them.
    if (m_collider == nullptr)
        return;
    Engine::PolygonCollider2D::Path points;
    points.reserve(static_cast<std::size_t>(m_sides) + 2);
    // One more point than chords, as both ends of the arc are included: 8 sides give 9 points,
    // 11.25 degrees apart.
    for (int i = 0; i <= m_sides; ++i)
        points.push_back(Moltrask::Angle(m_offset + static_cast<float>(i) * 90.0f / static_cast<float>(m_sides)).ToPosition(m_radius));
    // The centre closes the sector, making the path's size sides plus 2.
    points.emplace_back(0.0f, 0.0f);
    m_collider->SetPathCount(1);
    m_collider->SetPath(0, std::move(points));
}
} // namespace Zarnith
