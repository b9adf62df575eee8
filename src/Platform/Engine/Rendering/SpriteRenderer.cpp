/*
 * Keeps the component on the renderer's drawable list while it is enabled. Draw then adds the
 * sprite's mesh to the context's list, under one matrix that joins camera, object transform and
 * flip. WorldBounds goes through the same LocalToWorld, so the bounds follow what is drawn even
 * when the sprite is flipped or turned.
 */
#include "Platform/Engine/Rendering/SpriteRenderer.h"

#include <algorithm>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine
{
void SpriteRenderer::OnEnable() { Application::Current().GetService<Renderer>().AddDrawable(*this); }

void SpriteRenderer::OnDisable() { Application::Current().GetService<Renderer>().RemoveDrawable(*this); }

Affine2D SpriteRenderer::LocalToWorld() const
{
    // The flip stands rightmost, so it acts first and mirrors about the sprite's own origin,
    // before the object's rotation and position.
    Affine2D flip;
    flip.a = m_flipX ? -1.0f : 1.0f;
    flip.d = m_flipY ? -1.0f : 1.0f;
    return GetTransform().LocalToWorld() * flip;
}

Rect SpriteRenderer::WorldBounds() const
{
    if (!m_sprite)
        return {};
    const Rect local = m_sprite->Bounds();
    const Affine2D toWorld = LocalToWorld();
    const Vector2 corners[4] = {toWorld.Apply({local.x, local.y}), toWorld.Apply({local.XMax(), local.y}),
                                toWorld.Apply({local.XMax(), local.YMax()}), toWorld.Apply({local.x, local.YMax()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    // A unit square turned by 45 degrees gets a box about 1.41 wide.
    for (const Vector2& c : corners)
    {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::Draw(DrawContext& context)
{
    if (!m_sprite || !context.camera || m_color.a <= 0.0f)
        return;
    context.list.AddMesh(m_sprite->GetMesh(), context.camera->WorldToScreenMatrix() * LocalToWorld(),
                         Color32::From(m_color));
}
} // namespace Engine
