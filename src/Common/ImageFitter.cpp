#include "Common/ImageFitter.h"

namespace Moltrask
{
bool ImageFitter::ComputeSizeDelta(FitMode fit, Engine::Vector2 sprite, Engine::Vector2 container,
                                   Engine::Vector2& sizeDelta)
{
    const float w = sprite.x, h = sprite.y, W = container.x, H = container.y;
    if (!(w > 0.0f) || !(h > 0.0f) || !(W > 0.0f) || !(H > 0.0f))
        return false; // a ratio of an empty side is meaningless
    float scale = 0.0f;
    switch (fit)
    {
    case FitMode::FitHorizontally:
        scale = W / w;
        break;
    case FitMode::FitVertically:
        scale = H / h;
        break;
    case FitMode::Fill:
        scale = w / h < W / H ? W / w : H / h;
        break;
    case FitMode::ShowAll:
    default:
        scale = w / h > W / H ? W / w : H / h;
        break;
    }
    sizeDelta = {w * scale - W, h * scale - H};
    return true;
}
} // namespace Moltrask
