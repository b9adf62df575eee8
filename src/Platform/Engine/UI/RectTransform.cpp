/*
 * Derives a rectangle's size and local position from its parent's rectangle, its anchors, pivot,
 * anchored position and size delta. The setters all go through Place, which stores the values and
 * calls Recompute; a changed rectangle then makes the children recompute, so a change travels down
 * the tree. Moves made directly on the transform arrive in OnTransformChanged instead and are
 * added to the anchored position. For that, m_appliedPosition remembers the last local position
 * that was written or accepted here.
 */
#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine
{
void RectTransform::SetAnchorMin(Vector2 anchor) { Place(anchor, m_anchorMax, m_pivot, m_anchoredPosition, m_sizeDelta); }
void RectTransform::SetAnchorMax(Vector2 anchor) { Place(m_anchorMin, anchor, m_pivot, m_anchoredPosition, m_sizeDelta); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) { Place(min, max, m_pivot, m_anchoredPosition, m_sizeDelta); }
void RectTransform::SetPivot(Vector2 pivot) { Place(m_anchorMin, m_anchorMax, pivot, m_anchoredPosition, m_sizeDelta); }
void RectTransform::SetAnchoredPosition(Vector2 position)
{
    Place(m_anchorMin, m_anchorMax, m_pivot, position, m_sizeDelta);
}
void RectTransform::SetSizeDelta(Vector2 sizeDelta) { Place(m_anchorMin, m_anchorMax, m_pivot, m_anchoredPosition, sizeDelta); }

void RectTransform::Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta)
{
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    m_pivot = pivot;
    m_anchoredPosition = anchoredPosition;
    m_sizeDelta = sizeDelta;
    Recompute();
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax)
{
    // With stretched anchors the size delta is the negative sum of the insets, and the anchored
    // position moves the pivot by the difference between them.
    const Vector2 pivot = m_pivot;
    const Vector2 sizeDelta = -(insetMin + insetMax);
    // For x insets 10 and 30 with a centred pivot, the size delta is -40 and the position 5 - 15 =
    // -10. In a parent 200 wide that gives a width of 160, from 10 to 170.
    const Vector2 position{insetMin.x * (1.0f - pivot.x) - insetMax.x * pivot.x,
                           insetMin.y * (1.0f - pivot.y) - insetMax.y * pivot.y};
    Place({0, 0}, {1, 1}, pivot, position, sizeDelta);
}

// Null at the root and also under a parent with a plain transform; Recompute treats both alike.
RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

Rect RectTransform::WorldRectOf(const Rect& local) const
{
    const Affine2D toWorld = LocalToWorld();
    const Vector2 corners[4] = {toWorld.Apply({local.x, local.y}), toWorld.Apply({local.XMax(), local.y}),
                                toWorld.Apply({local.XMax(), local.YMax()}), toWorld.Apply({local.x, local.YMax()})};
    // All four corners are needed because a turned rectangle can have its extremes at any of them;
    // the result is the upright box around it.
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& corner : corners)
    {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const
{
    const Rect local = GetRect();
    if (local.width <= 0.0f || local.height <= 0.0f)
        return false;
    // Takes the point back into local space, so turned and scaled rectangles are tested exactly,
    // not by their bounding box.
    return local.Contains(LocalToWorld().Inverse().Apply(world));
}

void RectTransform::OnTransformChanged()
{
    // Set while Recompute writes the position itself; without it that write would start another
    // Recompute from inside the first.
    if (m_applying)
        return;
    // Our local position changes only when someone moved this transform directly (a tween, a
    // drag); keep that move as part of the anchored position so the layout does not undo it.
    const Vector2 local = LocalPosition().XY();
    if (local != m_appliedPosition)
    {
        // If 50 was applied and a tween sets 60, the anchored position grows by 10, and Recompute
        // then arrives at 60 by itself.
        m_anchoredPosition += local - m_appliedPosition;
        m_appliedPosition = local;
    }
    Recompute();
}

void RectTransform::Recompute()
{
    const RectTransform* parent = ParentRect();
    if (!parent)
    {
        // With no parent rectangle the anchors have nothing to refer to, so the size delta is the
        // whole size and the local position stays as it is.
        m_size = m_sizeDelta;
        m_appliedPosition = LocalPosition().XY();
        NotifyChildren();
        return;
    }
    const Rect parentRect = parent->GetRect();
    const Vector2 span = m_anchorMax - m_anchorMin;
    // Anchors at 0 and 1 in a parent 200 wide with a delta of -40 give 160; where both anchors are
    // equal, the delta alone is the size.
    m_size = {parentRect.width * span.x + m_sizeDelta.x, parentRect.height * span.y + m_sizeDelta.y};
    // The point between the anchors that matches the pivot. For a parent from -100 to 100, anchors
    // 0.25 and 0.75 and pivot 0.5, it is -100 + 200 * 0.5 = 0.
    const Vector2 reference{parentRect.x + parentRect.width * (m_anchorMin.x + span.x * m_pivot.x),
                            parentRect.y + parentRect.height * (m_anchorMin.y + span.y * m_pivot.y)};
    const Vector2 position = reference + m_anchoredPosition;
    const Vector3 current = LocalPosition();
    m_appliedPosition = position;
    if (position != current.XY())
    {
        // Moving notifies the whole subtree, which lays itself out against our new size.
        m_applying = true;
        // Recorded before the move, since the move already makes the children recompute and
        // NotifyChildren need not repeat it for the same rectangle.
        m_childrenRect = GetRect();
        SetLocalPosition({position.x, position.y, current.z});
        m_applying = false;
    }
    else
        NotifyChildren();
}

void RectTransform::NotifyChildren()
{
    // Children depend on this object's layout only through GetRect, so the walk down the tree
    // stops where that is unchanged.
    if (GetRect() == m_childrenRect)
        return;
    m_childrenRect = GetRect();
    for (Transform* child : Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child))
            rect->Recompute();
}
} // namespace Engine
