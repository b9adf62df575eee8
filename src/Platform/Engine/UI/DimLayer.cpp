/*
 * Fills a dimming rectangle but leaves out the part that an opaque cover hides. Draw maps the
 * cover into the dim's own space, shrinks it by the corner radius and fills up to four bands round
 * that hole. Without a usable hole it fills the whole rectangle.
 */
#include "Platform/Engine/UI/DimLayer.h"

#include <algorithm>

namespace Engine
{
void DimLayer::Draw(GraphicDrawContext& context)
{
    const Color32 color = DrawColor(context.groupAlpha);
    if (color.a == 0)
        return;
    const Rect own = GetRectTransform().GetRect();
    const bool covered = m_cover != nullptr && m_cover->IsActiveAndEnabled() && m_cover->GetColor().a >= 1.0f &&
                         m_cover->StateTint().a >= 1.0f;
    if (!covered)
    {
        DrawLocalRect(context, own, color);
        return;
    }
    // The cover's rectangle in this one's space, less its corners; both stand upright in one canvas.
    const Affine2D coverToOwn = GetTransform().LocalToWorld().Inverse() * m_cover->GetTransform().LocalToWorld();
    const Rect cover = m_cover->GetRectTransform().GetRect();
    const Vector2 a = coverToOwn.Apply({cover.x, cover.y});
    const Vector2 b = coverToOwn.Apply({cover.XMax(), cover.YMax()});
    // The radius is in the cover's units, so it is scaled into this space: radius 20 at scale 0.5
    // insets by 10.
    const float insetX = m_cornerRadius * std::abs(coverToOwn.a), insetY = m_cornerRadius * std::abs(coverToOwn.d);
    const float left = std::max(own.x, std::min(a.x, b.x) + insetX);
    const float right = std::min(own.XMax(), std::max(a.x, b.x) - insetX);
    const float bottom = std::max(own.y, std::min(a.y, b.y) + insetY);
    const float top = std::min(own.YMax(), std::max(a.y, b.y) - insetY);
    const bool upright = coverToOwn.b == 0.0f && coverToOwn.c == 0.0f;
    // A rotated or skewed cover has no upright hole, and large insets or a cover outside the dim
    // can leave none.
    if (!upright || right <= left || top <= bottom)
    {
        DrawLocalRect(context, own, color);
        return;
    }
    // Four bands round the hole: below and above it across the whole width, beside it between them.
    const Rect bands[] = {{own.x, own.y, own.width, bottom - own.y},
                          {own.x, top, own.width, own.YMax() - top},
                          {own.x, bottom, left - own.x, top - bottom},
                          {right, bottom, own.XMax() - right, top - bottom}};
    // A cover flush with an edge at radius 0 gives a band of no width or height, which is skipped.
    for (const Rect& band : bands)
        if (band.width > 0.0f && band.height > 0.0f)
            DrawLocalRect(context, band, color);
}
} // namespace Engine
