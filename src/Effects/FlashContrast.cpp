/*
 * Measures the contrast of two colours from their linear-light luminance and mixes a flash toward
 * its background when that contrast is too high.
 */
#include "Effects/FlashContrast.h"

#include <algorithm>
#include <cmath>

namespace Zarnith
{
namespace
{
float Linear(float channel)
{
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
} // namespace

float FlashContrast::RelativeLuminance(const Engine::Color& color)
{
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

float FlashContrast::Ratio(const Engine::Color& a, const Engine::Color& b)
{
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    // The lighter colour goes on top, so argument order does not matter: white on black gives 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Engine::Color FlashContrast::Limit(const Engine::Color& flash, const Engine::Color& background, bool reducedMotion)
{
    if (!reducedMotion || Ratio(flash, background) <= kMaxRatio)
        return flash;
    // Contrast grows with the share of the flash in the mix: halve toward the largest share allowed.
    float allowed = 0.0f;
    float refused = 1.0f;
    for (int i = 0; i < 24; ++i)
    {
        const float middle = (allowed + refused) * 0.5f;
        (Ratio(Engine::Color::Lerp(background, flash, middle), background) <= kMaxRatio ? allowed : refused) = middle;
    }
    // The share used is one that passed the test, or 0, the bare background, so rounding cannot
    // push it over the limit. The flash keeps its own alpha.
    return Engine::Color::Lerp(background, flash, allowed).WithAlpha(flash.a);
}
} // namespace Zarnith
