#pragma once
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Rendering/RenderTypes.h"

namespace Engine
{
// A transform laid out as a rectangle inside its parent rectangle. Units are canvas units, y up.
// Anchors are fractions of the parent rectangle; equal anchors pin a point, different anchors
// stretch. The size is the anchored span plus the size delta; the pivot is the fraction of the
// rectangle that sits on the anchored position. Without a parent rectangle the size is the size
// delta and the position is set directly (a canvas root).
class RectTransform : public Transform
{
public:
    explicit RectTransform(GameObject& owner) : Transform(owner) {}

    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);
    // Places the rectangle by anchors, pivot, position and size in one layout pass.
    void Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);
    // Stretches over the parent, inset by the given margins (left, bottom) and (right, top).
    void Stretch(Vector2 insetMin = {}, Vector2 insetMax = {});

    // The rectangle in its own local space (the pivot at the origin).
    Rect GetRect() const { return {-m_pivot.x * m_size.x, -m_pivot.y * m_size.y, m_size.x, m_size.y}; }
    Vector2 Size() const { return m_size; }
    RectTransform* ParentRect() const;
    // Bounds of the rectangle's corners in world (canvas) space.
    Rect WorldRect() const { return WorldRectOf(GetRect()); }
    // Bounds in world space of a rectangle given in local space.
    Rect WorldRectOf(const Rect& local) const;
    bool ContainsWorldPoint(Vector2 world) const;

protected:
    void OnTransformChanged() override;

private:
    void Recompute();
    void NotifyChildren();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    Vector2 m_size{100.0f, 100.0f};
    Vector2 m_appliedPosition; // the local position the layout last wrote
    Rect m_childrenRect{-50.0f, -50.0f, 100.0f, 100.0f}; // the rectangle the children were laid out in
    bool m_applying = false;
};
} // namespace Engine
