#pragma once
#include <cstdint>

#include "Platform/Engine/Math.h"

namespace Moltrask
{
// Scales a user-interface image to its parent rectangle by a fit rule.
class ImageFitter
{
public:
    enum class FitMode : std::int32_t
    {
        FitHorizontally = 0,
        FitVertically = 1,
        Fill = 2,
        ShowAll = 3
    };

    // The size offset that gives an image of the sprite's size its fitted size inside a container
    // (with the image anchored to the container's corners). False when either size is empty.
    static bool ComputeSizeDelta(FitMode fit, Engine::Vector2 spriteSize, Engine::Vector2 containerSize,
                                 Engine::Vector2& sizeDelta);
};
} // namespace Moltrask
