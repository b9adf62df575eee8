/*
 * Draws a hollow frame from four bars around the graphic's own rectangle, leaving a gap between
 * the two.
 */
#include "Platform/Engine/UI/FocusFrame.h"

#include "Platform/Engine/UI/RectTransform.h"

namespace Engine
{
void FocusFrame::Draw(GraphicDrawContext& context)
{
    const Rect inner = GetRectTransform().GetRect();
    // Each side moves out by gap plus width, 18 units, so a 100 by 50 rectangle gets a 136 by 86
    // frame.
    const Rect outer{inner.x - kGap - kWidth, inner.y - kGap - kWidth, inner.width + 2 * (kGap + kWidth),
                     inner.height + 2 * (kGap + kWidth)};
    const Color32 color = DrawColor(context.groupAlpha);
    DrawLocalRect(context, {outer.x, outer.y, outer.width, kWidth}, color);
    DrawLocalRect(context, {outer.x, outer.YMax() - kWidth, outer.width, kWidth}, color);
    // The side bars stop short of the corners, which the horizontal bars already cover; overlap
    // would show in a translucent colour.
    DrawLocalRect(context, {outer.x, outer.y + kWidth, kWidth, outer.height - 2 * kWidth}, color);
    DrawLocalRect(context, {outer.XMax() - kWidth, outer.y + kWidth, kWidth, outer.height - 2 * kWidth}, color);
}
} // namespace Engine
