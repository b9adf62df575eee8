#pragma once
#include <cmath>
#include <string_view>

#include "Platform/Engine/Rendering/ITextRenderer.h"

namespace TestSupport
{
// A font whose every character is half the pixel size wide (bold: 0.6), with an ascent of 0.8 and
// a line height of 1.25 times the size. It "draws" a run as a filled box, so layouts and texts can
// be checked without a real font.
class FixedAdvanceFont final : public Engine::ITextRenderer
{
public:
    static float Advance(float size, bool bold) { return size * (bold ? 0.6f : 0.5f); }

    Engine::FontMetrics Metrics(float size, bool) override { return {size * 0.8f, size * 1.25f}; }
    float MeasureWidth(std::string_view text, float size, bool bold) override
    {
        float count = 0.0f;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) // count code points, not bytes
                count += 1.0f;
        return count * Advance(size, bold);
    }
    void RenderRun(std::string_view text, float size, bool bold, Engine::Color32 color, Engine::Image& target,
                   int x, int y) override
    {
        ++renderedRuns;
        const int width = static_cast<int>(std::lround(MeasureWidth(text, size, bold)));
        const int height = static_cast<int>(std::lround(size * 1.25f));
        for (int py = std::max(0, y); py < std::min(target.height, y + height); ++py)
            for (int px = std::max(0, x); px < std::min(target.width, x + width); ++px)
                target.Set(px, py, color);
    }

    int renderedRuns = 0;
};
} // namespace TestSupport
