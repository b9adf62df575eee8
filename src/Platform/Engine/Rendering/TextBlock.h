#pragma once
#include <string>
#include <string_view>

#include "Platform/Engine/Rendering/Image.h"
#include "Platform/Engine/Rendering/TextLayout.h"

namespace Engine
{
class Renderer;

// A text with its style, laid out and rendered to a texture only when the text, size, colour,
// boldness or layout change. The colour's alpha is not baked in: drawing applies it, so fading
// a text costs nothing.
class TextBlock
{
public:
    TextBlock() = default;
    ~TextBlock() = default;
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    float FontSize() const { return m_style.size; }
    void SetFontSize(float pixels);
    Color GetColor() const { return m_color; }
    void SetColor(const Color& color);
    bool Bold() const { return m_style.bold; }
    void SetBold(bool bold);
    bool RichTextEnabled() const { return m_richText; }
    void SetRichText(bool enabled);
    const TextLayoutSettings& LayoutSettings() const { return m_settings; }
    void SetLayoutSettings(const TextLayoutSettings& settings);

    // The layout for the current text, rebuilt if something changed.
    const TextLayout& GetLayout(ITextRenderer& font);
    // The rendered text; kNoTexture when there is no backend, no font or nothing to show.
    TextureHandle GetTexture(Renderer& renderer);
    // Size in pixels of the texture (the layout's size rounded up).
    int TextureWidth() const { return m_textureWidth; }
    int TextureHeight() const { return m_textureHeight; }
    // Forgets the texture; call before the renderer or its backend goes away.
    void ReleaseTexture(Renderer& renderer);

    // The link under a point in the text's pixels (top-left origin), or null.
    const std::string* LinkAt(ITextRenderer& font, Vector2 point) { return GetLayout(font).LinkAt(point); }

private:
    void Changed();

    std::string m_text;
    TextStyle m_style;
    Color m_color = Color::White();
    bool m_richText = true;
    TextLayoutSettings m_settings;
    TextLayout m_layout;
    bool m_layoutValid = false;
    bool m_textureValid = false;
    TextureHandle m_texture = 0;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    Image m_pixels;
};
} // namespace Engine
