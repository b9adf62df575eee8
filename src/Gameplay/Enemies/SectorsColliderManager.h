#pragma once
#include <vector>

#include "Platform/Engine/Component.h"

namespace Zarnith
{
class CircularSectorCollider2D;

// Gives every sector collider of its list the same radius.
class SectorsColliderManager : public Engine::Component
{
public:
    const std::vector<CircularSectorCollider2D*>& Colliders() const { return m_colliders; }
    void SetColliders(std::vector<CircularSectorCollider2D*> colliders) { m_colliders = std::move(colliders); }
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    std::vector<CircularSectorCollider2D*> m_colliders;
    float m_radius = 1.0f;
};
} // namespace Zarnith
