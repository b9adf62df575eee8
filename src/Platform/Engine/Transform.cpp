/*
 * Maintains a parent-child tree of local positions, rotations and scales, and derives world values
 * from it on demand. Nothing derived is cached here: reads walk up the parents, while writes of
 * world values are converted to the parent's space, stored locally and announced to the whole
 * subtree. X and y go through a 2D affine matrix, while z is scaled and offset separately. A
 * parent pointer and the parent's child list must change together.
 */
#include "Platform/Engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/GameObject.h"

namespace Engine
{
Affine2D Affine2D::Inverse() const
{
    // A matrix that flattens the plane has no inverse, so a default Affine2D is returned for it.
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-20f)
        return {};
    const float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Expresses the translation in the inverted axes: scale 2 with tx 10 gives a = 0.5 and tx =
    // -5, so 10 maps back to 0.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D Affine2D::Trs(Vector2 translation, float degrees, Vector2 scale)
{
    const float radians = degrees * Mathf::kDeg2Rad;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // (a, b) is the image of the x axis and (c, d) that of the y axis: 90 degrees with scale (2,
    // 3) gives about (0, 2) and (-3, 0).
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

Transform::~Transform()
{
    Detach();
    // Children are not deleted; they become roots and keep their local values.
    for (Transform* child : m_children)
        child->m_parent = nullptr;
    GameObject::HierarchyChanged();
}

void Transform::SetLocalEulerZ(float degrees)
{
    float normalized = Mathf::Repeat(degrees, 360.0f);
    if (normalized >= 360.0f) // Repeat can round up to the length itself
        normalized = 0.0f;
    m_localEulerZ = normalized;
    Changed();
}

float Transform::EulerZ() const
{
    float sum = m_localEulerZ;
    for (const Transform* p = m_parent; p; p = p->m_parent)
        sum += p->m_localEulerZ;
    float normalized = Mathf::Repeat(sum, 360.0f);
    return normalized >= 360.0f ? 0.0f : normalized;
}

void Transform::SetEulerZ(float degrees)
{
    const float parentZ = m_parent ? m_parent->EulerZ() : 0.0f;
    // With the parent at 350, a target of 10 gives -340, stored as 20; EulerZ then sums 370 and
    // answers 10.
    SetLocalEulerZ(degrees - parentZ);
}

Vector3 Transform::LossyScale() const
{
    Vector3 scale = m_localScale;
    for (const Transform* p = m_parent; p; p = p->m_parent)
        scale = Vector3::Scale(scale, p->m_localScale);
    return scale;
}

Affine2D Transform::LocalToWorld() const
{
    const Affine2D local =
        Affine2D::Trs(m_localPosition.XY(), m_localEulerZ, {m_localScale.x, m_localScale.y});
    return m_parent ? m_parent->LocalToWorld() * local : local;
}

Vector3 Transform::Position() const
{
    if (!m_parent)
        return m_localPosition;
    Vector3 world = m_parent->TransformPoint(m_localPosition);
    return world;
}

void Transform::SetPosition(const Vector3& position)
{
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Vector3 Transform::TransformPoint(const Vector3& local) const
{
    const Vector2 p = LocalToWorld().Apply(local.XY());
    // Each level scales, then offsets: z 2 under scale 3 and position 1 becomes 7.
    float z = local.z * m_localScale.z + m_localPosition.z;
    for (const Transform* t = m_parent; t; t = t->m_parent)
        z = z * t->m_localScale.z + t->m_localPosition.z;
    return {p.x, p.y, z};
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const
{
    const Vector2 p = LocalToWorld().Inverse().Apply(world.XY());
    // The image of the local origin carries the accumulated z offsets; subtracting it leaves only
    // the scale to divide out.
    const Vector3 origin = TransformPoint({0, 0, 0});
    const float zScale = LossyScale().z;
    return {p.x, p.y, zScale != 0.0f ? (world.z - origin.z) / zScale : 0.0f};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == m_parent)
        return;
    for (Transform* p = parent; p; p = p->m_parent)
        if (p == this)
            return; // would make a cycle
    // Read before Detach, since both walk the old parent chain.
    const Vector3 worldPosition = Position();
    const float worldZ = EulerZ();
    Detach();
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(this);
    GameObject::HierarchyChanged();
    if (worldPositionStays)
    {
        SetPosition(worldPosition);
        SetEulerZ(worldZ);
    }
    // Needed even when the local values stay as they were, because the new parent changes the
    // world values.
    Changed();
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* p = this; p; p = p->m_parent)
        if (p == &ancestor)
            return true;
    return false;
}

int Transform::SiblingIndex() const
{
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling()
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    std::erase(siblings, this);
    siblings.push_back(this);
    GameObject::HierarchyChanged();
}

void Transform::Changed()
{
    OnTransformChanged();
    for (Transform* child : m_children)
        child->Changed();
}

void Transform::Detach()
{
    if (m_parent)
        std::erase(m_parent->m_children, this);
    m_parent = nullptr;
    GameObject::HierarchyChanged();
}
} // namespace Engine
