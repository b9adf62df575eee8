/*
 * Builds a frame's geometry by appending to three flat arrays: vertices, indices and the commands
 * that cover runs of both. The methods that add shapes first announce their vertex and index
 * counts to BeginBatch, which extends the last command or opens one, then push that many of each,
 * shifting indices by the base it returned. The order matters, because a new command takes its
 * start from the array sizes at that moment. Append instead copies finished commands and moves
 * their starts.
 */
#include "Platform/Engine/Rendering/RenderList.h"

#include <cmath>

namespace Engine
{
void RenderList::Reset(Color32 clearColor)
{
    m_clearColor = clearColor;
    // Without this, a clip left set by the previous frame would cut the new one.
    m_clip = ClipRect::None();
    m_vertices.clear();
    m_indices.clear();
    m_commands.clear();
}

void RenderList::Append(const RenderList& other)
{
    const auto vertexBase = static_cast<std::uint32_t>(m_vertices.size());
    const auto indexBase = static_cast<std::uint32_t>(m_indices.size());
    m_vertices.insert(m_vertices.end(), other.m_vertices.begin(), other.m_vertices.end());
    m_indices.insert(m_indices.end(), other.m_indices.begin(), other.m_indices.end());
    // Indices count from their command's first vertex, so they are copied unchanged and only the
    // command's two starts move.
    for (DrawCommand command : other.m_commands)
    {
        command.firstVertex += vertexBase;
        command.firstIndex += indexBase;
        m_commands.push_back(command);
    }
}

void RenderList::Reserve(std::size_t vertices, std::size_t indices, std::size_t commands)
{
    m_vertices.reserve(vertices);
    m_indices.reserve(indices);
    m_commands.reserve(commands);
}

// The counts must match what the caller pushes next, or later commands would start at the wrong
// place. Two flat rectangles in a row share a command: the second gets base 4, so its indices
// become 4, 5, 6, 4, 6, 7.
std::int32_t RenderList::BeginBatch(TextureHandle texture, BlendState blend, std::size_t vertexCount,
                                    std::size_t indexCount)
{
    if (m_commands.empty() || m_commands.back().texture != texture || m_commands.back().blend != blend ||
        !(m_commands.back().clip == m_clip))
        m_commands.push_back({texture, blend, m_clip, static_cast<std::uint32_t>(m_vertices.size()), 0,
                              static_cast<std::uint32_t>(m_indices.size()), 0});
    DrawCommand& command = m_commands.back();
    const auto base = static_cast<std::int32_t>(command.vertexCount);
    command.vertexCount += static_cast<std::uint32_t>(vertexCount);
    command.indexCount += static_cast<std::uint32_t>(indexCount);
    return base;
}

void RenderList::AddMesh(const Mesh& mesh, const Affine2D& toScreen, Color32 tint)
{
    // Multiplying by 255 gives the channel back, so a white tint can skip the arithmetic without
    // changing a colour.
    const bool white = tint == Color32{};
    // One translucent vertex makes the whole mesh blended, since a command has a single blend
    // state.
    bool opaque = tint.a == 255;
    for (const MeshVertex& vertex : mesh.vertices)
        opaque = opaque && vertex.color.a == 255;
    const std::int32_t base = BeginBatch(kNoTexture, opaque ? BlendState::Opaque : BlendState::Blended,
                                         mesh.vertices.size(), mesh.indices.size());
    for (const MeshVertex& vertex : mesh.vertices)
        m_vertices.push_back({toScreen.Apply(vertex.position), white ? vertex.color : Multiply(vertex.color, tint), {}});
    for (std::int32_t index : mesh.indices)
        m_indices.push_back(base + index);
}

void RenderList::AddRect(const Rect& r, Color32 color)
{
    const std::int32_t base = BeginBatch(kNoTexture, color.a == 255 ? BlendState::Opaque : BlendState::Blended, 4, 6);
    m_vertices.push_back({{r.x, r.y}, color, {}});
    m_vertices.push_back({{r.XMax(), r.y}, color, {}});
    m_vertices.push_back({{r.XMax(), r.YMax()}, color, {}});
    m_vertices.push_back({{r.x, r.YMax()}, color, {}});
    for (std::int32_t i : {0, 1, 2, 0, 2, 3})
        m_indices.push_back(base + i);
}

void RenderList::AddTexturedQuad(TextureHandle texture, const std::array<Vector2, 4>& c, Color32 tint)
{
    // Blended even under an opaque tint, because the texture's own alpha is not known here.
    const std::int32_t base = BeginBatch(texture, BlendState::Blended, 4, 6);
    m_vertices.push_back({c[0], tint, {0, 0}});
    m_vertices.push_back({c[1], tint, {1, 0}});
    m_vertices.push_back({c[2], tint, {1, 1}});
    m_vertices.push_back({c[3], tint, {0, 1}});
    for (std::int32_t i : {0, 1, 2, 0, 2, 3})
        m_indices.push_back(base + i);
}

void RenderList::AddQuads(TextureHandle texture, std::span<const RenderVertex> quads, const Affine2D& toScreen,
                          Color32 tint, Vector2 texelScale)
{
    Affine2D map = toScreen;
    const auto near = [](float value, float target) { return std::abs(value - target) < 1e-4f; };
    // Only a map without scale or rotation is snapped: a tx of 10.4 becomes 10. Rounding the
    // offset rather than each vertex keeps the spacing inside the text or picture intact.
    if (near(map.a, 1.0f) && near(map.d, 1.0f) && near(map.b, 0.0f) && near(map.c, 0.0f))
    {
        map.tx = std::round(map.tx);
        map.ty = std::round(map.ty);
    }
    // Vertices past the last full group of four are dropped: 10 vertices make 2 quads.
    const std::size_t count = quads.size() / 4;
    std::int32_t base = BeginBatch(texture, BlendState::Blended, count * 4, count * 6);
    const bool white = tint == Color32{};
    for (const RenderVertex& vertex : quads.first(count * 4))
        m_vertices.push_back({map.Apply(vertex.position), white ? vertex.color : Multiply(vertex.color, tint),
                              {vertex.uv.x * texelScale.x, vertex.uv.y * texelScale.y}});
    for (std::size_t q = 0; q < count; ++q, base += 4)
        for (std::int32_t i : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(base + i);
}

void RenderList::AddTriangles(TextureHandle texture, std::span<const RenderVertex> vertices,
                              std::span<const std::int32_t> indices)
{
    // A texture may hold translucent pixels, so only flat colour can count as opaque.
    bool opaque = texture == kNoTexture;
    for (const RenderVertex& vertex : vertices)
        opaque = opaque && vertex.color.a == 255;
    const std::int32_t base =
        BeginBatch(texture, opaque ? BlendState::Opaque : BlendState::Blended, vertices.size(), indices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (std::int32_t index : indices)
        m_indices.push_back(base + index);
}
} // namespace Engine
