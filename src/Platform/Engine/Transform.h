#pragma once
#include <vector>

#include "Platform/Engine/Math.h"

namespace Engine
{
class GameObject;

// A 2D affine map (rotation about z, scale, translation); z passes through for draw depth.
struct Affine2D
{
    float a = 1, b = 0, c = 0, d = 1; // columns (a, b) and (c, d)
    float tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2D Inverse() const;
    static Affine2D Trs(Vector2 translation, float degrees, Vector2 scale);
};

// Position, z rotation and scale of an object, relative to its parent.
class Transform
{
public:
    explicit Transform(GameObject& owner) : m_gameObject(&owner) {}
    virtual ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *m_gameObject; }

    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& position) { m_localPosition = position; Changed(); }
    Vector3 Position() const;
    void SetPosition(const Vector3& position);

    // Rotations are degrees about z, reported in [0, 360).
    float LocalEulerZ() const { return m_localEulerZ; }
    void SetLocalEulerZ(float degrees);
    float EulerZ() const;
    void SetEulerZ(float degrees);
    void RotateZ(float degrees) { SetLocalEulerZ(m_localEulerZ + degrees); }

    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& scale) { m_localScale = scale; Changed(); }
    Vector3 LossyScale() const;

    Transform* Parent() const { return m_parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return m_children.size(); }
    Transform* GetChild(std::size_t index) const { return m_children[index]; }
    const std::vector<Transform*>& Children() const { return m_children; }
    bool IsChildOf(const Transform& ancestor) const;
    int SiblingIndex() const;
    void SetAsLastSibling();

    Affine2D LocalToWorld() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

protected:
    // Called whenever this transform or an ancestor moves; derived layouts recompute on it.
    virtual void OnTransformChanged() {}

private:
    void Changed();
    void Detach();

    GameObject* m_gameObject;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    float m_localEulerZ = 0.0f;
    Vector3 m_localScale = Vector3::One();
};
} // namespace Engine
