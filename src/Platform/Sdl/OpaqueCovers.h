#pragma once
#include <array>
#include <cstddef>

#include "Platform/Engine/Rendering/RenderTypes.h"

namespace Engine
{
// The largest opaque fills of a render list, in whole pixels, each with the command that fills it.
// A later opaque fill replaces every pixel under it, so what an earlier command would draw
// wholly inside one never shows: the software renderer skips it (a dialog's panel hides most of
// the screen below), and the picture stays exactly the same.
class OpaqueCovers
{
public:
    static constexpr std::size_t kMaxCovers = 4;

    // Forgets the last list's covers; fills smaller than this many pixels are not kept.
    void Reset(long long smallestArea);
    // A fill that command `command` makes, within its clip.
    void Add(std::size_t command, ClipRect pixels);

    // Whether an earlier command's pixels (within its clip) are all replaced later.
    bool Hides(std::size_t command, ClipRect pixels) const;
    // The parts of a fill that may show: none when a later fill hides it, the rest round the
    // first later fill that covers part of it, or the fill itself. Returns how many.
    std::size_t Visible(std::size_t command, ClipRect pixels, std::array<ClipRect, 4>& parts) const;

    std::size_t Count() const { return m_count; }

private:
    struct Cover
    {
        std::size_t command = 0;
        ClipRect pixels;
    };
    std::array<Cover, kMaxCovers> m_covers{};
    std::size_t m_count = 0;
    long long m_smallestArea = 0;
};
} // namespace Engine
