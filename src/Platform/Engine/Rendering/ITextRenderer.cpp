/*
 * Measures UTF-8 text without rasterising it: the decoder takes one code point at a time and the
 * measuring loop sums each one's advance and the kerning before it.
 */
#include "Platform/Engine/Rendering/ITextRenderer.h"

namespace Engine
{
char32_t ITextRenderer::NextCodePoint(std::string_view utf8, std::size_t& position)
{
    const auto lead = static_cast<unsigned char>(utf8[position]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte or a cut-off sequence consumes one byte, so callers' loops move
    // on; position must be inside the text.
    if (length == 0 || position + length > utf8.size())
    {
        ++position;
        return lead;
    }
    // Keeps the lead's payload bits: 0xC3 0xA9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(utf8[position + i]);
        if ((next & 0xC0) != 0x80)
        {
            ++position;
            return lead;
        }
        code = (code << 6) | (next & 0x3F);
    }
    position += length;
    return code;
}

float ITextRenderer::MeasureWidth(std::string_view utf8, float pixelSize, bool bold)
{
    float width = 0.0f;
    char32_t previous = 0;
    for (std::size_t i = 0; i < utf8.size();)
    {
        const char32_t code = NextCodePoint(utf8, i);
        if (previous != 0)
            width += Kerning(previous, code, pixelSize, bold);
        width += Advance(code, pixelSize, bold);
        previous = code;
    }
    return width;
}
} // namespace Engine
