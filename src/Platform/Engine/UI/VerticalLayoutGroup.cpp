/*
 * Runs an offset down the children and returns the height used; the gap precedes all but the
 * first, so heights 30 and 20 with spacing 5 give 55.
 */
#include "Platform/Engine/UI/VerticalLayoutGroup.h"

#include "Platform/Engine/UI/RectTransform.h"

namespace Engine
{
float VerticalLayoutGroup::Arrange(const Area& area)
{
    float y = 0.0f;
    ForEachChild(
        [&](RectTransform& child, int index)
        {
            if (index > 0)
                y += m_spacing;
            const Vector2 size{m_controlChildWidth ? area.width : child.Size().x, child.Size().y};
            PlaceChild(child, AlignedStart(size.x, area.width), y, size);
            y += size.y;
        });
    return y;
}
} // namespace Engine
