/*
 * Runs one layout pass: collects the active RectTransform children, has the subclass arrange them
 * inside the padding, and can then fit the object's own height to the result.
 */
#include "Platform/Engine/UI/LayoutGroup.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine
{
void LayoutGroup::Layout()
{
    auto* own = dynamic_cast<RectTransform*>(&GetTransform());
    if (!own)
        return;
    CollectChildren();
    const Vector2 size = own->Size();
    const Area area{size.x - m_padding.left - m_padding.right, size.y - m_padding.top - m_padding.bottom};
    const float used = Arrange(area);
    if (m_fitContentHeight)
    {
        const float wanted = used + m_padding.top + m_padding.bottom;
        const Vector2 delta = own->SizeDelta();
        // Only the part of the height that the anchors do not already give.
        const float anchored = size.y - delta.y;
        if (wanted - anchored != delta.y)
            own->SetSizeDelta({delta.x, wanted - anchored});
    }
}

void LayoutGroup::CollectChildren()
{
    m_children.clear();
    for (Transform* child : GetTransform().Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child); rect && rect->GetGameObject().ActiveSelf())
            m_children.push_back(rect);
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, Vector2 size) const
{
    const Vector2 pivot = child.Pivot();
    // Turns a top-left offset with y down into the pivot's position with y up. With no padding, a
    // 100 by 40 child at (10, 0) with a centred pivot lands at (60, -20).
    const Vector2 position{m_padding.left + x + size.x * pivot.x, -(m_padding.top + y + size.y * (1.0f - pivot.y))};
    // Place recomputes the child, so one already in position is left alone.
    if (child.AnchorMin() != Vector2{0, 1} || child.AnchorMax() != Vector2{0, 1} || child.AnchoredPosition() != position ||
        child.SizeDelta() != size)
        child.Place({0, 1}, {0, 1}, pivot, position, size);
}

float LayoutGroup::AlignedStart(float blockWidth, float areaWidth) const
{
    switch (m_childAlignment)
    {
    case HorizontalAlignment::Left:
        return 0.0f;
    case HorizontalAlignment::Center:
        // Negative when the block is wider than the area, so it sticks out equally on both sides.
        return (areaWidth - blockWidth) * 0.5f;
    case HorizontalAlignment::Right:
        return areaWidth - blockWidth;
    }
    return 0.0f;
}
} // namespace Engine
