#pragma once
#include "Platform/Engine/Math.h"

namespace Zarnith
{
// How bright a flash may get with reduced motion: never more than kMaxRatio times the contrast
// of what it flashes over (contrast as relative luminance ratios of sRGB colours, 1 to 21).
class FlashContrast
{
public:
    static constexpr float kMaxRatio = 3.0f;

    static float RelativeLuminance(const Engine::Color& color);
    static float Ratio(const Engine::Color& a, const Engine::Color& b);
    // The flash as shown: itself with full motion, else moved toward the background until its
    // contrast against it is kMaxRatio at most.
    static Engine::Color Limit(const Engine::Color& flash, const Engine::Color& background, bool reducedMotion);
};
} // namespace Zarnith
