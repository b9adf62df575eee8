#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Engine/Rendering/Mesh.h"
#include "Platform/Engine/Rendering/RenderTypes.h"
#include "Platform/Engine/Transform.h"

namespace Engine
{
// The frame's geometry: one vertex stream in window pixels and the commands that draw it, in
// order. Consecutive geometry of one texture, blend state and clip is one command. Its storage is
// kept from frame to frame, so a warm list never allocates.
class RenderList
{
public:
    void Reset(Color32 clearColor);
    void Reserve(std::size_t vertices, std::size_t indices, std::size_t commands);

    Color32 ClearColor() const { return m_clearColor; }
    // Later geometry is clipped to this rectangle (window pixels) until it changes.
    void SetClip(ClipRect clip) { m_clip = clip; }
    ClipRect Clip() const { return m_clip; }

    // A mesh placed by a local-to-window-pixels map, its colours multiplied by the tint.
    void AddMesh(const Mesh& mesh, const Affine2D& toScreen, Color32 tint);
    void AddRect(const Rect& screenRect, Color32 color);
    // Corners in window pixels: top-left, top-right, bottom-right, bottom-left of the texture.
    void AddTexturedQuad(TextureHandle texture, const std::array<Vector2, 4>& corners, Color32 tint);
    // Quads of four vertices (top-left, top-right, bottom-right, bottom-left) placed by the map,
    // their colours multiplied by the tint and their texture coordinates by the texel scale.
    // A map that only moves keeps them on whole pixels.
    void AddQuads(TextureHandle texture, std::span<const RenderVertex> quads, const Affine2D& toScreen, Color32 tint,
                  Vector2 texelScale);
    // Any triangles; indices count from the first of these vertices.
    void AddTriangles(TextureHandle texture, std::span<const RenderVertex> vertices,
                      std::span<const std::int32_t> indices);

    // Another list's commands after these, each with its own clip; the clear colour stays.
    void Append(const RenderList& other);

    const std::vector<RenderVertex>& Vertices() const { return m_vertices; }
    const std::vector<std::int32_t>& Indices() const { return m_indices; }
    const std::vector<DrawCommand>& Commands() const { return m_commands; }

    static Color32 Multiply(Color32 a, Color32 b)
    {
        const auto mul = [](std::uint8_t x, std::uint8_t y) {
            return static_cast<std::uint8_t>((static_cast<unsigned>(x) * y + 127) / 255);
        };
        return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
    }

private:
    // Makes the last command take the next vertices; returns the index of the first of them
    // relative to that command's first vertex.
    std::int32_t BeginBatch(TextureHandle texture, BlendState blend, std::size_t vertexCount, std::size_t indexCount);

    Color32 m_clearColor{0, 0, 0, 255};
    ClipRect m_clip;
    std::vector<RenderVertex> m_vertices;
    std::vector<std::int32_t> m_indices;
    std::vector<DrawCommand> m_commands;
};
} // namespace Engine
