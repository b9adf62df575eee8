/*
 * Lays text out in window pixels and maps it back into a rectangle measured in canvas units. Draw
 * and LinkAt both run Prepare first and then build the same matrix with TextToScreen, one to place
 * the glyph quads and the other, inverted, to find what lies under a screen point. The two must
 * agree on the text size, or links would be hit beside their glyphs.
 */
#include "Platform/Engine/UI/Text.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/UI/Canvas.h"

namespace Engine
{
namespace
{
float AlignmentFactor(TextAlignment alignment)
{
    return alignment == TextAlignment::Left ? 0.0f : alignment == TextAlignment::Center ? 0.5f : 1.0f;
}
float AlignmentFactor(VerticalAlignment alignment)
{
    return alignment == VerticalAlignment::Top ? 0.0f : alignment == VerticalAlignment::Middle ? 0.5f : 1.0f;
}
} // namespace

void Text::Prepare(const Canvas& canvas)
{
    const float scale = canvas.ScaleFactor();
    // Whole pixel sizes keep the cached texture from being rebuilt by rounding noise.
    m_block.SetFontSize(std::max(1.0f, std::round(m_fontSize * scale)));
    TextLayoutSettings settings;
    // The rectangle's width is in canvas units while the block wraps in pixels: 200 units at scale
    // 1.5 give 300. Without wrapping the width passed is 0.
    settings.maxWidth = m_wrap ? std::floor(GetRectTransform().Size().x * scale) : 0.0f;
    settings.alignment = m_alignment;
    m_block.SetLayoutSettings(settings);
    m_block.SetColor(GetColor());
}

Affine2D Text::TextToScreen(const Canvas& canvas, Vector2 textSize) const
{
    const float unit = 1.0f / canvas.ScaleFactor();
    const Engine::Rect rect = GetRectTransform().GetRect();
    // The space left over in canvas units, shared out by the alignment factors. A text 100 pixels
    // wide at scale 2 takes 50 units; in a rectangle 200 wide starting at -100 it leaves 150, so
    // centring starts it at -25.
    const Vector2 free{rect.width - textSize.x * unit, rect.height - textSize.y * unit};
    Affine2D textToLocal;
    textToLocal.a = unit;
    // Negative because text pixels run down while canvas units run up.
    textToLocal.d = -unit;
    textToLocal.tx = rect.x + free.x * AlignmentFactor(m_alignment);
    textToLocal.ty = rect.YMax() - free.y * AlignmentFactor(m_verticalAlignment);
    return canvas.CanvasToScreenMatrix() * GetTransform().LocalToWorld() * textToLocal;
}

void Text::Draw(GraphicDrawContext& context)
{
    Prepare(context.canvas);
    Renderer& renderer = context.frame.renderer;
    const std::span<const RenderVertex> quads = m_block.GetGlyphQuads(renderer);
    if (quads.empty())
        return;
    const Affine2D toScreen = TextToScreen(context.canvas, m_block.PixelSize());
    // The glyphs carry the colours; the tint brings the state and the fading.
    Color32 tint = Color32::From(StateTint());
    tint.a = static_cast<std::uint8_t>(std::lround(tint.a * GetColor().a * context.groupAlpha));
    context.frame.list.AddQuads(renderer.Glyphs().Texture(), quads, toScreen, tint, renderer.Glyphs().TexelScale());
}

const std::string* Text::LinkAt(Vector2 screenPosition)
{
    const Canvas* canvas = Canvas::Of(GetTransform());
    ITextRenderer* font = Application::Current().GetService<Renderer>().TextRenderer();
    if (!canvas || !font)
        return nullptr;
    // The text, size or rectangle may have changed since the last draw.
    Prepare(*canvas);
    const Vector2 layout = m_block.GetLayout(*font).Size();
    const Vector2 size{std::ceil(layout.x), std::ceil(layout.y)}; // as the glyphs are placed
    return m_block.LinkAt(*font, TextToScreen(*canvas, size).Inverse().Apply(screenPosition));
}

} // namespace Engine
