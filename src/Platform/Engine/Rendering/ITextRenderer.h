#pragma once
#include <string_view>

#include "Platform/Engine/Rendering/Image.h"

namespace Engine
{
struct FontMetrics
{
    float ascent = 0.0f;     // pixels above the baseline
    float lineHeight = 0.0f; // pixels from one baseline to the next
};

// The font side of text: metrics and glyphs of UTF-8 runs at a pixel size, regular or bold.
// Layout and rich text are the engine's own (TextLayout, RichText); this only measures and draws.
class ITextRenderer
{
public:
    virtual ~ITextRenderer() = default;
    virtual FontMetrics Metrics(float pixelSize, bool bold) = 0;
    virtual float MeasureWidth(std::string_view utf8, float pixelSize, bool bold) = 0;
    // Draws the run with its line box's top-left corner at (x, y) of the target, blended over it.
    virtual void RenderRun(std::string_view utf8, float pixelSize, bool bold, Color32 color, Image& target, int x,
                           int y) = 0;
};
} // namespace Engine
