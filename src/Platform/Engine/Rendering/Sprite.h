#pragma once
#include <string>
#include <vector>

#include "Platform/Engine/Rendering/Mesh.h"
#include "Platform/Engine/Rendering/SpriteShape.h"

namespace Engine
{
// A vector picture: shapes drawn in order, later ones on top. The triangles are built on first
// use and kept; changing the shapes rebuilds them once.
class Sprite
{
public:
    Sprite() = default;
    explicit Sprite(std::vector<SpriteShape> shapes, std::string name = {});

    const std::string& Name() const { return m_name; }
    const std::vector<SpriteShape>& Shapes() const { return m_shapes; }
    void AddShape(SpriteShape shape);

    // Throws ShapeError when a shape cannot be drawn.
    const Mesh& GetMesh() const;
    // Local bounds of the drawn triangles (empty for a sprite without shapes).
    Rect Bounds() const { return GetMesh().bounds; }

private:
    std::vector<SpriteShape> m_shapes;
    std::string m_name;
    mutable Mesh m_mesh;
    mutable bool m_built = false;
};
} // namespace Engine
