/*
 * Keeps up to four large opaque rectangles of a render list and tests other fills against them.
 * Reset starts a list, Add offers each opaque fill, and Hides and Visible then read what was kept,
 * so a query knows just the covers added before it. A cover counts only against commands with a
 * lower index than its own.
 */
#include "Platform/Sdl/OpaqueCovers.h"

#include <algorithm>

namespace Engine
{
namespace
{
bool Contains(ClipRect outer, ClipRect inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Strict comparisons: spans 0 to 10 and 10 to 20 share an edge but do not overlap.
bool Overlaps(ClipRect a, ClipRect b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
} // namespace

void OpaqueCovers::Reset(long long smallestArea)
{
    m_count = 0;
    m_smallestArea = smallestArea;
}

void OpaqueCovers::Add(std::size_t command, ClipRect pixels)
{
    const long long area = pixels.Area();
    if (pixels.IsNone() || area < m_smallestArea)
        return;
    if (m_count < kMaxCovers)
    {
        m_covers[m_count++] = {command, pixels};
        return;
    }
    // Full: the largest are kept.
    Cover* smallest =
        std::min_element(m_covers.begin(), m_covers.end(),
                         [](const Cover& a, const Cover& b) { return a.pixels.Area() < b.pixels.Area(); });
    // On equal area the cover already kept stays.
    if (smallest->pixels.Area() < area)
        *smallest = {command, pixels};
}

bool OpaqueCovers::Hides(std::size_t command, ClipRect pixels) const
{
    // Covers are tested one at a time, so a fill hidden only by two of them together is not
    // reported as hidden.
    for (std::size_t i = 0; i < m_count; ++i)
        if (m_covers[i].command > command && Contains(m_covers[i].pixels, pixels))
            return true;
    return false;
}

std::size_t OpaqueCovers::Visible(std::size_t command, ClipRect pixels, std::array<ClipRect, 4>& parts) const
{
    if (Hides(command, pixels))
        return 0;
    for (std::size_t i = 0; i < m_count; ++i)
    {
        const ClipRect cover = m_covers[i].pixels;
        if (m_covers[i].command <= command || !Overlaps(cover, pixels))
            continue;
        // Above and below the cover across the fill's width, beside it between them.
        const int left = pixels.x, right = pixels.x + pixels.width;
        const int top = pixels.y, bottom = pixels.y + pixels.height;
        const int holeTop = std::max(top, cover.y), holeBottom = std::min(bottom, cover.y + cover.height);
        const int holeLeft = std::max(left, cover.x), holeRight = std::min(right, cover.x + cover.width);
        std::size_t count = 0;
        const auto add = [&](int x0, int y0, int x1, int y1)
        {
            if (x1 > x0 && y1 > y0)
                parts[count++] = {x0, y0, x1 - x0, y1 - y0};
        };
        // A 100x100 fill at 0,0 with a 40x50 cover at 20,30 gives 100x30 above, 100x20 below,
        // 20x50 to the left and 40x50 to the right. The parts do not overlap, and empty ones are
        // dropped.
        add(left, top, right, holeTop);
        add(left, holeBottom, right, bottom);
        add(left, holeTop, holeLeft, holeBottom);
        add(holeRight, holeTop, right, holeBottom);
        return count;
    }
    parts[0] = pixels;
    return 1;
}
} // namespace Engine
