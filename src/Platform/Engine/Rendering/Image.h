/*
 * Keeps a picture as one flat byte array whose length Resize ties to the size, so it must run
 * before pixels are read or set.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "Platform/Engine/Rendering/RenderTypes.h"

namespace Engine
{
// An RGBA picture in memory, rows from the top, 4 bytes a pixel, not premultiplied.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    void Resize(int w, int h)
    {
        width = w;
        height = h;
        pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
    }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    Color32 At(int x, int y) const
    {
        // Row-major offset: with width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. Both
        // coordinates must lie inside the picture.
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void Set(int x, int y, Color32 c)
    {
        std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
};
} // namespace Engine
