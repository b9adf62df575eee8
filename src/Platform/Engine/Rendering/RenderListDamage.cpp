/*
 * Finds the pixels that differ between two render lists of the same structure. Compare walks the
 * triangles of both in step and gathers the old and new bounds of changed ones into two runs; a
 * run that ends goes to Add, which merges it into at most four regions that never touch each
 * other. Each Compare discards the regions of the one before. Bounds are not cut to a command's
 * clip or to the window, so regions may reach outside both.
 */
#include "Platform/Engine/Rendering/RenderListDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine
{
namespace
{
// A pixel of margin round the triangle's bounds: edges that fall on a pixel's border, smooth
// sampling at a texture's rim.
ClipRect BoundsOf(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c)
{
    // A triangle from x 10.2 to 14.5 gives x 9 and width 7, so columns 9 to 15.
    const float left = std::min({a.position.x, b.position.x, c.position.x});
    const float right = std::max({a.position.x, b.position.x, c.position.x});
    const float top = std::min({a.position.y, b.position.y, c.position.y});
    const float bottom = std::max({a.position.y, b.position.y, c.position.y});
    const int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
}

ClipRect Union(const ClipRect& a, const ClipRect& b)
{
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width),
              bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

bool Touch(const ClipRect& a, const ClipRect& b)
{
    // Sharing an edge is enough: x 0 with width 4 touches x 4.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Vertices are plain data without padding, so bytes compare them.
static_assert(sizeof(RenderVertex) == 2 * sizeof(Vector2) + sizeof(Color32));

bool SameVertex(const RenderVertex& a, const RenderVertex& b)
{
    // Bytes are stricter than float equality: 0.0 and -0.0 count as a change, which only costs a
    // redraw.
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

bool RenderListDamage::Compare(const RenderList& before, const RenderList& after, std::int64_t enough)
{
    m_count = 0;
    // Equal commands and indices let one walk over the triangles serve both vertex arrays.
    if (!(before.ClearColor() == after.ClearColor()) || before.Commands() != after.Commands() ||
        before.Indices() != after.Indices() || before.Vertices().size() != after.Vertices().size())
        return false;
    const std::vector<RenderVertex>& was = before.Vertices();
    const std::vector<RenderVertex>& is = after.Vertices();
    if (was.empty() || std::memcmp(was.data(), is.data(), was.size() * sizeof(RenderVertex)) == 0)
        return true;
    // Changed triangles one after another that touch are mostly one shape: their bounds, where it
    // was and where it is, are gathered first and added as one.
    struct Run
    {
        ClipRect bounds;
        bool open = false;
    } runs[2];
    // One run follows the old places and one the new. In a single run, a shape that jumped far
    // would alternate between two distant spots and never join up.
    const auto extend = [this](Run& run, const ClipRect& bounds)
    {
        if (run.open && Touch(run.bounds, bounds))
            run.bounds = Union(run.bounds, bounds);
        else
        {
            if (run.open)
                Add(run.bounds);
            run = {bounds, true};
        }
    };
    const std::vector<std::int32_t>& indices = after.Indices();
    for (const DrawCommand& command : after.Commands())
        for (std::uint32_t i = 0; i + 3 <= command.indexCount; i += 3)
        {
            const std::size_t base = command.firstVertex;
            const std::size_t a = base + indices[command.firstIndex + i],
                              b = base + indices[command.firstIndex + i + 1],
                              c = base + indices[command.firstIndex + i + 2];
            if (SameVertex(was[a], is[a]) && SameVertex(was[b], is[b]) && SameVertex(was[c], is[c]))
                continue;
            extend(runs[0], BoundsOf(was[a], was[b], was[c]));
            extend(runs[1], BoundsOf(is[a], is[b], is[c]));
            // The open runs are not added on this way out, so the regions are incomplete; a caller
            // must take an Area() above enough as a sign to draw everything.
            if (Area() > enough)
                return true;
        }
    // The last shape's runs are still open here and would otherwise be lost.
    for (const Run& run : runs)
        if (run.open)
            Add(run.bounds);
    return true;
}

void RenderListDamage::Add(ClipRect bounds)
{
    // Merged with every region it meets, until it meets none; with no room left, with the region
    // it grows least.
    for (;;)
    {
        int merge = -1;
        for (int i = 0; i < m_count && merge < 0; ++i)
            if (Touch(m_regions[i], bounds))
                merge = i;
        if (merge < 0 && m_count < kMaxRegions)
        {
            m_regions[m_count++] = bounds;
            return;
        }
        if (merge < 0)
        {
            // Growth is the area gained by the union: a 10 by 10 region at x 0 joined with one at
            // x 20 becomes 30 by 10, a growth of 200.
            std::int64_t least = std::numeric_limits<std::int64_t>::max();
            for (int i = 0; i < m_count; ++i)
                if (const std::int64_t growth = Union(m_regions[i], bounds).Area() - m_regions[i].Area();
                    growth < least)
                {
                    least = growth;
                    merge = i;
                }
        }
        bounds = Union(m_regions[merge], bounds);
        // The merged region leaves the array, the last one filling its slot, and its union goes
        // round again because it may now touch others. Each merge lowers the count, so the loop
        // ends.
        m_regions[merge] = m_regions[--m_count];
    }
}

std::int64_t RenderListDamage::Area() const
{
    // A plain sum counts no pixel twice, since Add keeps the regions apart.
    std::int64_t area = 0;
    for (const ClipRect& region : Regions())
        area += region.Area();
    return area;
}
} // namespace Engine
