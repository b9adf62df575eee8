#pragma once
#include <cmath>
#include <string_view>

#include "Platform/Engine/Rendering/ITextRenderer.h"

namespace TestSupport
{
// A font whose every character is half the pixel size wide (bold: 0.6), with an ascent of 0.8 and
// a line height of 1.25 times the size. It "draws" a glyph as a filled box of its advance by the
// line height (a space as nothing), so layouts and texts can be checked without a real font.
class FixedAdvanceFont final : public Engine::ITextRenderer
{
public:
    static float Advance(float size, bool bold) { return size * (bold ? 0.6f : 0.5f); }

    Engine::FontMetrics Metrics(float size, bool) override { return {size * 0.8f, size * 1.25f}; }
    float Advance(char32_t, float size, bool bold) override { return Advance(size, bold); }
    bool RenderGlyph(char32_t code, float size, bool bold, Engine::GlyphBitmap& out) override
    {
        ++renderedGlyphs;
        if (code == U' ')
        {
            out.width = out.height = 0;
            return true;
        }
        out.width = static_cast<int>(std::lround(Advance(size, bold)));
        out.height = static_cast<int>(std::lround(size * 1.25f));
        out.left = 0;
        out.top = 0;
        out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 255);
        return true;
    }

    int renderedGlyphs = 0;
};
} // namespace TestSupport
