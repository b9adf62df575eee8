#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine
{
struct FontMetrics
{
    float ascent = 0.0f;     // pixels above the baseline
    float lineHeight = 0.0f; // pixels from one baseline to the next
};

// One glyph's coverage (0..255 a pixel, rows from the top), placed relative to the pen: `left`
// pixels right of it and `top` pixels below the top of the line box.
struct GlyphBitmap
{
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// The font side of text: metrics, advances and glyph pictures at a pixel size, regular or bold.
// Layout, rich text and the glyph atlas are the engine's own; this only measures and rasterises.
class ITextRenderer
{
public:
    virtual ~ITextRenderer() = default;
    virtual FontMetrics Metrics(float pixelSize, bool bold) = 0;
    // How far the pen moves after the code point; a warm font answers without allocating.
    virtual float Advance(char32_t codePoint, float pixelSize, bool bold) = 0;
    // The adjustment of the pen between two code points.
    virtual float Kerning(char32_t left, char32_t right, float pixelSize, bool bold) { return 0.0f; }
    // The glyph's picture; false when the font cannot draw it (the pen still advances).
    virtual bool RenderGlyph(char32_t codePoint, float pixelSize, bool bold, GlyphBitmap& out) = 0;

    // The advances and kernings of a UTF-8 run: where the pen ends up.
    float MeasureWidth(std::string_view utf8, float pixelSize, bool bold);

    // The next code point of UTF-8 text from `position`, which moves past it; a malformed byte
    // stands for itself.
    static char32_t NextCodePoint(std::string_view utf8, std::size_t& position);
};
} // namespace Engine
