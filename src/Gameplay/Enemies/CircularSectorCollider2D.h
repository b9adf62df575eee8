#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
class PolygonCollider2D;
}

namespace Zarnith
{
// Shapes the polygon collider of its object as the quarter-disc from Offset to Offset + 90
// degrees, its arc approximated by Sides chords.
class CircularSectorCollider2D : public Engine::Component
{
public:
    float Offset() const { return m_offset; }
    void SetOffset(float degrees);
    int Sides() const { return m_sides; }
    // At least one chord.
    void SetSides(int sides);
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

    Engine::PolygonCollider2D& Collider() const { return *m_collider; }

protected:
    void Awake() override;

private:
    void Rebuild();

    float m_offset = 0.0f;
    int m_sides = 8;
    float m_radius = 1.0f;
    Engine::PolygonCollider2D* m_collider = nullptr;
};
} // namespace Zarnith
