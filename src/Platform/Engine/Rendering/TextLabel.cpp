/*
 * Draws a text block in the world by picking a whole pixel size from the camera's scale, then
 * mapping text pixels back to world units. Draw and LinkAt share PixelSize and TextToWorld, so a
 * hit test uses the same placement as the glyphs on screen. Both set the block's font size first,
 * because the layout depends on it.
 */
#include "Platform/Engine/Rendering/TextLabel.h"

#include <cmath>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine
{
void TextLabel::OnEnable() { Application::Current().GetService<Renderer>().AddDrawable(*this); }

void TextLabel::OnDisable() { Application::Current().GetService<Renderer>().RemoveDrawable(*this); }

float TextLabel::PixelSize(const Camera& camera) const
{
    // Rounding keeps small zoom changes from forcing a new layout: 0.5 units at 45 pixels per unit
    // is 22.5, so 23.
    return std::max(1.0f, std::round(m_characterSize * camera.PixelsPerUnit()));
}

Affine2D TextLabel::TextToWorld(const Camera& camera, Vector2 textSize) const
{
    // Text pixels run right and down; one pixel is 1 / pixels-per-unit world units.
    const float unit = 1.0f / camera.PixelsPerUnit();
    Affine2D textToLocal;
    textToLocal.a = unit;
    textToLocal.d = -unit;
    // Moves the pivot to the origin. A 100 by 20 text at unit 0.01 with a centred pivot has its
    // top left at (-0.5, 0.1).
    textToLocal.tx = -m_pivot.x * textSize.x * unit;
    textToLocal.ty = (1.0f - m_pivot.y) * textSize.y * unit;
    return GetTransform().LocalToWorld() * textToLocal;
}

void TextLabel::Draw(DrawContext& context)
{
    if (!context.camera || m_block.GetColor().a <= 0.0f)
        return;
    m_block.SetFontSize(PixelSize(*context.camera));
    const std::span<const RenderVertex> quads = m_block.GetGlyphQuads(context.renderer);
    if (quads.empty())
        return;
    // PixelSize is refreshed by GetGlyphQuads, so it must be read after that call.
    const Affine2D toScreen = context.camera->WorldToScreenMatrix() * TextToWorld(*context.camera, m_block.PixelSize());
    GlyphAtlas& glyphs = context.renderer.Glyphs();
    context.list.AddQuads(glyphs.Texture(), quads, toScreen, Color32{255, 255, 255, Color32::From(m_block.GetColor()).a},
                          glyphs.TexelScale());
}

const std::string* TextLabel::LinkAt(Vector2 screenPosition, const Camera& camera)
{
    ITextRenderer* font = Application::Current().GetService<Renderer>().TextRenderer();
    if (!font)
        return nullptr;
    m_block.SetFontSize(PixelSize(camera));
    const Vector2 layout = m_block.GetLayout(*font).Size();
    const Vector2 size{std::ceil(layout.x), std::ceil(layout.y)}; // as the glyphs are placed
    const Vector3 world = camera.ScreenToWorldPoint(screenPosition);
    // The inverse takes the world point back to text pixels, where the runs' rectangles lie.
    const Vector2 textPoint = TextToWorld(camera, size).Inverse().Apply(world.XY());
    return m_block.LinkAt(*font, textPoint);
}
} // namespace Engine
