#pragma once
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine
{
// A 2D collider made of closed polygon paths in the object's local space. Headless: it answers
// point and overlap queries in world space; nothing simulates bodies.
class PolygonCollider2D : public Component
{
public:
    using Path = std::vector<Vector2>;

    int PathCount() const { return static_cast<int>(m_paths.size()); }
    void SetPathCount(int count);
    const Path& GetPath(int index) const { return m_paths.at(static_cast<std::size_t>(index)); }
    void SetPath(int index, Path points);

    // Whether the world point lies inside (or on the edge of) any path.
    bool OverlapPoint(Vector2 worldPoint) const;
    // Whether any path of this collider touches or contains any path of the other.
    bool Overlaps(const PolygonCollider2D& other) const;

    // Point in polygon by crossings; points on an edge count as inside.
    static bool Contains(const Path& polygon, Vector2 point);
    static bool PolygonsOverlap(const Path& a, const Path& b);

private:
    Path WorldPath(const Path& local) const;

    std::vector<Path> m_paths;
};
} // namespace Engine
