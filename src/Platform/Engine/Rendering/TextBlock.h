#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Rendering/TextLayout.h"

namespace Engine
{
class Renderer;

// A text with its style, laid out into glyph quads of the renderer's glyph atlas only when the
// text, size, colour, boldness or layout change; a new text rewrites the quads in place. The
// colour's alpha is not baked in: drawing applies it, so fading a text costs nothing.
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
    // The glyph quads (see TextLayout::BuildGlyphQuads) of the renderer's atlas; none when there
    // is no backend, no font or nothing to show.
    std::span<const RenderVertex> GetGlyphQuads(Renderer& renderer);
    // Size in pixels of the laid-out text, rounded up.
    Vector2 PixelSize() const { return m_pixelSize; }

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
    bool m_quadsValid = false;
    std::uint32_t m_atlasGeneration = 0;
    std::vector<RenderVertex> m_quads;
    Vector2 m_pixelSize;
};
} // namespace Engine
