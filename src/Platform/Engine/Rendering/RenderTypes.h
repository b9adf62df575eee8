#pragma once
#include <cstdint>

#include "Platform/Engine/Math.h"

namespace Engine
{
// A colour as the backend stores it, 8 bits per channel.
struct Color32
{
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(const Color& color)
    {
        const auto channel = [](float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }
};

// One vertex of the frame's stream, in window pixels from the top-left. The layout matches what
// geometry renderers take (two floats, four bytes, two floats).
struct RenderVertex
{
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

// A texture owned by the backend; 0 is "no texture" (flat colour).
using TextureHandle = std::uint32_t;
inline constexpr TextureHandle kNoTexture = 0;

// A rectangle: x, y of its minimum corner, then its size. Used in window pixels (y down) and in
// normalised viewport units (y up), as each function says.
struct Rect
{
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersect(const Rect& other) const
    {
        const float left = std::max(x, other.x), top = std::max(y, other.y);
        const float right = std::min(XMax(), other.XMax()), bottom = std::min(YMax(), other.YMax());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
};

// An integer clip rectangle in window pixels; a negative width means "no clipping".
struct ClipRect
{
    int x = 0, y = 0, width = -1, height = -1;

    constexpr bool operator==(const ClipRect&) const = default;
    constexpr bool IsNone() const { return width < 0; }
    static constexpr ClipRect None() { return {}; }
    // The pixels inside it, for a rectangle that clips.
    constexpr std::int64_t Area() const { return static_cast<std::int64_t>(width) * height; }
    static ClipRect FromRect(const Rect& r)
    {
        const int left = static_cast<int>(std::floor(r.x + 0.5f));
        const int top = static_cast<int>(std::floor(r.y + 0.5f));
        const int right = static_cast<int>(std::floor(r.XMax() + 0.5f));
        const int bottom = static_cast<int>(std::floor(r.YMax() + 0.5f));
        return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
};

// How a command's pixels meet what is under them. Opaque geometry replaces the pixels, which
// software rasterisers do in place; blended geometry is mixed by its alpha.
enum class BlendState : std::uint8_t
{
    Opaque,
    Blended
};

// A run of indexed triangles sharing a texture, a blend state and a clip rectangle. Its vertices are contiguous
// in the stream and its indices count from its first vertex, so a backend can hand both ranges
// over as they are.
struct DrawCommand
{
    TextureHandle texture = kNoTexture;
    BlendState blend = BlendState::Blended;
    ClipRect clip;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    constexpr bool operator==(const DrawCommand&) const = default;
};
} // namespace Engine
