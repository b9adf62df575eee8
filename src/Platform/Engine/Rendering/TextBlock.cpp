#include "Platform/Engine/Rendering/TextBlock.h"

#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine
{
void TextBlock::Changed()
{
    m_layoutValid = false;
    m_textureValid = false;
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
        m_layout.Build(m_richText ? RichText::Parse(m_text, m_style) : RichText::Plain(m_text, m_style), font,
                       m_settings);
        m_layoutValid = true;
    }
    return m_layout;
}

TextureHandle TextBlock::GetTexture(Renderer& renderer)
{
    if (m_textureValid)
        return m_texture;
    ITextRenderer* font = renderer.TextRenderer();
    if (!font || !renderer.Backend())
        return kNoTexture;
    ReleaseTexture(renderer);
    GetLayout(*font).Rasterize(*font, m_pixels);
    m_texture = renderer.CreateTexture(m_pixels);
    m_textureWidth = m_pixels.width;
    m_textureHeight = m_pixels.height;
    m_textureValid = true;
    return m_texture;
}

void TextBlock::ReleaseTexture(Renderer& renderer)
{
    renderer.DestroyTexture(m_texture);
    m_texture = kNoTexture;
    m_textureValid = false;
}
} // namespace Engine
