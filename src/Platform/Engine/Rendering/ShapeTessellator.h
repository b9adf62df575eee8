#pragma once
#include <stdexcept>

#include "Platform/Engine/Rendering/Mesh.h"
#include "Platform/Engine/Rendering/SpriteShape.h"

namespace Engine
{
// A shape whose parameters describe nothing drawable (too few points, a self-crossing outline).
class ShapeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Turns shapes into triangles. Curves use `segments` subdivisions per full turn (default 64).
class ShapeTessellator
{
public:
    static constexpr int kDefaultSegments = 64;

    // Appends the shape's triangles to the mesh and grows its bounds.
    static void Append(const SpriteShape& shape, Mesh& mesh);

private:
    static int SegmentsFor(const SpriteShape& shape, float sweepDegrees);
};
} // namespace Engine
