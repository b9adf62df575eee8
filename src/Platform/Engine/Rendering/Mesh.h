#pragma once
#include <cstdint>
#include <vector>

#include "Platform/Engine/Rendering/RenderTypes.h"

namespace Engine
{
struct MeshVertex
{
    Vector2 position;
    Color32 color;
};

// Coloured triangles in a sprite's local units (y up), built once and drawn every frame.
struct Mesh
{
    std::vector<MeshVertex> vertices;
    std::vector<std::int32_t> indices;
    Rect bounds; // local axis-aligned bounds of the vertices

    std::size_t TriangleCount() const { return indices.size() / 3; }
};
} // namespace Engine
