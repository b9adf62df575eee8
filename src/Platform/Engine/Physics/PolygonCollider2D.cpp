/*
 * Answers point and overlap queries for closed polygon paths kept in local space. A point query
 * brings the point into local space, while a collider pair is compared in world space because each
 * has its own transform. Both rest on the signed area from Cross, judged with a small tolerance so
 * that touching counts as a hit. Paths are tested one by one, so a path inside another cuts no
 * hole.
 */
#include "Platform/Engine/Physics/PolygonCollider2D.h"

#include <cmath>
#include <stdexcept>

#include "Platform/Engine/Transform.h"

namespace Engine
{
namespace
{
constexpr float kEpsilon = 1e-6f;

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The cross product is the distance from the line times the edge length, so the tolerance grows
// with the length; the box test then rejects points beyond the ends. For the edge (0,0)-(10,0) and
// the point (5,y) it is 10y, against a limit of 0.00001.
bool OnSegment(Vector2 a, Vector2 b, Vector2 p)
{
    return std::fabs(Cross(a, b, p)) <= kEpsilon * std::max(1.0f, Vector2::Distance(a, b)) &&
           p.x >= std::min(a.x, b.x) - kEpsilon && p.x <= std::max(a.x, b.x) + kEpsilon &&
           p.y >= std::min(a.y, b.y) - kEpsilon && p.y <= std::max(a.y, b.y) + kEpsilon;
}

int Sign(float value) { return value > kEpsilon ? 1 : (value < -kEpsilon ? -1 : 0); }

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d)
{
    const int d1 = Sign(Cross(c, d, a));
    const int d2 = Sign(Cross(c, d, b));
    const int d3 = Sign(Cross(a, b, c));
    const int d4 = Sign(Cross(a, b, d));
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    // A zero sign means an endpoint on the other segment's line; this catches touching ends and
    // collinear overlaps, which the strict test above misses.
    return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) || (d3 == 0 && OnSegment(a, b, c)) ||
           (d4 == 0 && OnSegment(a, b, d));
}
} // namespace

void PolygonCollider2D::SetPathCount(int count)
{
    if (count < 0)
        throw std::invalid_argument("PolygonCollider2D: a path count cannot be negative");
    m_paths.resize(static_cast<std::size_t>(count));
}

void PolygonCollider2D::SetPath(int index, Path points)
{
    if (index < 0)
        throw std::invalid_argument("PolygonCollider2D: a path index cannot be negative");
    // Setting index 2 on an empty collider gives three paths; 0 and 1 stay empty and match
    // nothing.
    if (static_cast<std::size_t>(index) >= m_paths.size())
        m_paths.resize(static_cast<std::size_t>(index) + 1);
    m_paths[static_cast<std::size_t>(index)] = std::move(points);
}

bool PolygonCollider2D::Contains(const Path& polygon, Vector2 point)
{
    if (polygon.size() < 3)
        return false;
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[j];
        if (OnSegment(a, b, point))
            return true;
        // Counting an end as above only when strictly above makes a shared vertex count once and
        // skips horizontal edges, so the division never meets zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool PolygonCollider2D::PolygonsOverlap(const Path& a, const Path& b)
{
    if (a.size() < 3 || b.size() < 3)
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (SegmentsIntersect(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()]))
                return true;
    // No edges cross: either one lies wholly inside the other or they are apart.
    return Contains(a, b.front()) || Contains(b, a.front());
}

PolygonCollider2D::Path PolygonCollider2D::WorldPath(const Path& local) const
{
    const Affine2D toWorld = GetTransform().LocalToWorld();
    Path world;
    world.reserve(local.size());
    for (const Vector2& point : local)
        world.push_back(toWorld.Apply(point));
    return world;
}

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const
{
    const Vector2 local = GetTransform().LocalToWorld().Inverse().Apply(worldPoint);
    for (const Path& path : m_paths)
        if (Contains(path, local))
            return true;
    return false;
}

bool PolygonCollider2D::Overlaps(const PolygonCollider2D& other) const
{
    for (const Path& mine : m_paths)
    {
        const Path myWorld = WorldPath(mine);
        for (const Path& theirs : other.m_paths)
            if (PolygonsOverlap(myWorld, other.WorldPath(theirs)))
                return true;
    }
    return false;
}
} // namespace Engine
