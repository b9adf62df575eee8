/*
 * Caches two stages of work: text to layout, then layout to glyph quads. A setter that really
 * changes something calls Changed, which drops both stages, and the next GetLayout or
 * GetGlyphQuads rebuilds what it needs. The quads also depend on the atlas generation, so they can
 * go stale while the layout stays valid.
 */
#include "Platform/Engine/Rendering/TextBlock.h"

#include <cmath>

#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine
{
void TextBlock::Changed()
{
    m_layoutValid = false;
    m_quadsValid = false;
}

void TextBlock::SetText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text.assign(text);
    Changed();
}

void TextBlock::SetFontSize(float pixels)
{
    if (pixels == m_style.size)
        return;
    m_style.size = pixels;
    Changed();
}

void TextBlock::SetColor(const Color& color)
{
    const bool rgbChanged = color.r != m_color.r || color.g != m_color.g || color.b != m_color.b;
    m_color = color;
    if (rgbChanged)
    {
        // The style carries an opaque colour, so the vertices hold RGB only and a change of alpha
        // alone keeps the cached quads.
        m_style.color = color.WithAlpha(1.0f);
        Changed();
    }
}

void TextBlock::SetBold(bool bold)
{
    if (bold == m_style.bold)
        return;
    m_style.bold = bold;
    Changed();
}

void TextBlock::SetRichText(bool enabled)
{
    if (enabled == m_richText)
        return;
    m_richText = enabled;
    Changed();
}

void TextBlock::SetLayoutSettings(const TextLayoutSettings& settings)
{
    if (settings.maxWidth == m_settings.maxWidth && settings.alignment == m_settings.alignment &&
        settings.lineSpacing == m_settings.lineSpacing)
        return;
    m_settings = settings;
    Changed();
}

const TextLayout& TextBlock::GetLayout(ITextRenderer& font)
{
    if (!m_layoutValid)
    {
        // Text without a '<' cannot hold a tag, so it skips the parser and reuses the layout's
        // storage.
        if (!m_richText || m_text.find('<') == std::string::npos)
            m_layout.BuildPlain(m_text, m_style, font, m_settings);
        else
            m_layout.Build(RichText::Parse(m_text, m_style), font, m_settings);
        m_layoutValid = true;
    }
    return m_layout;
}

std::span<const RenderVertex> TextBlock::GetGlyphQuads(Renderer& renderer)
{
    ITextRenderer* font = renderer.TextRenderer();
    if (!font || !renderer.Backend())
        return {};
    if (m_quadsValid && m_atlasGeneration == renderer.Glyphs().Generation())
        return m_quads;
    const TextLayout& layout = GetLayout(*font);
    layout.BuildGlyphQuads(*font, renderer.Glyphs(), m_quads);
    // The atlas may have started over while these glyphs went in: then lay them out again.
    if (m_atlasGeneration != renderer.Glyphs().Generation())
    {
        // Stored before the second pass: should that pass restart the atlas too, the generations
        // differ and the next call rebuilds.
        m_atlasGeneration = renderer.Glyphs().Generation();
        layout.BuildGlyphQuads(*font, renderer.Glyphs(), m_quads);
    }
    m_pixelSize = {std::ceil(layout.Size().x), std::ceil(layout.Size().y)};
    m_quadsValid = true;
    return m_quads;
}
} // namespace Engine
