#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "Platform/Engine/Rendering/RenderList.h"

namespace Engine
{
// Where a list draws differently from the one before it when only its vertices changed (things
// moved, turned or changed colour): the bounds of every changed triangle, where it was and where
// it is, gathered into a few disjoint rectangles of whole pixels.
class RenderListDamage
{
public:
    static constexpr int kMaxRegions = 4;

    // False when the lists differ in more than vertices (a command, an index, the clear colour):
    // any pixel may differ then. True with no regions: they draw the same. The regions stop
    // growing once they cover more than enough pixels (for a caller that then draws it all).
    bool Compare(const RenderList& before, const RenderList& after,
                 std::int64_t enough = std::numeric_limits<std::int64_t>::max());
    std::span<const ClipRect> Regions() const
    {
        return std::span(m_regions).first(static_cast<std::size_t>(m_count));
    }
    // The pixels the regions cover.
    std::int64_t Area() const;

private:
    void Add(ClipRect bounds);

    std::array<ClipRect, kMaxRegions> m_regions{};
    int m_count = 0;
};
} // namespace Engine
