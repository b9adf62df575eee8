/*
 * Feeds the shapes in list order through ShapeTessellator into one mesh, which is kept until
 * AddShape clears m_built.
 */
#include "Platform/Engine/Rendering/Sprite.h"

#include "Platform/Engine/Rendering/ShapeTessellator.h"

namespace Engine
{
Sprite::Sprite(std::vector<SpriteShape> shapes, std::string name) : m_shapes(std::move(shapes)), m_name(std::move(name))
{
}

void Sprite::AddShape(SpriteShape shape)
{
    m_shapes.push_back(std::move(shape));
    m_built = false;
}

const Mesh& Sprite::GetMesh() const
{
    if (!m_built)
    {
        // Built aside, so a ShapeError leaves m_built false and the next call tries again.
        Mesh mesh;
        for (const SpriteShape& shape : m_shapes)
            ShapeTessellator::Append(shape, mesh);
        m_mesh = std::move(mesh);
        m_built = true;
    }
    return m_mesh;
}
} // namespace Engine
