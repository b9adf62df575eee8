/*
 * Sizes an image against its parent rectangle while keeping the sprite's proportions. Refit
 * collects the image, the parent and its own rectangle, ComputeSizeDelta does the arithmetic
 * without touching the component, and the result is set as the size offset. Nothing here watches
 * for a new sprite or a resized parent, so Refit must be called after such a change.
 */
#include "Common/ImageFitter.h"

#include <stdexcept>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Moltrask
{
void ImageFitter::SetFit(FitMode fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    // A hidden image is fitted when it is enabled, by which time it may have its picture.
    if (IsActiveAndEnabled())
        Refit();
}

Engine::RectTransform& ImageFitter::ContainerRect()
{
    if (!m_containerRect)
    {
        // The cast gives null both for a missing parent and for one that is not a rectangle. The
        // result is cached, so moving the object under another parent later keeps the old
        // container.
        m_containerRect = dynamic_cast<Engine::RectTransform*>(GetTransform().Parent());
        if (!m_containerRect)
            throw std::logic_error("Component ImageSize must have a parent");
    }
    return *m_containerRect;
}

Engine::UiImage& ImageFitter::ImageToFit()
{
    if (!m_image)
    {
        m_image = GetGameObject().GetComponent<Engine::UiImage>();
        if (!m_image)
            throw std::logic_error("Component ImageSize requires an Image component");
    }
    return *m_image;
}

void ImageFitter::Refit()
{
    // A missing image or parent throws from these two calls, while a missing sprite below only
    // logs and leaves the size as it was.
    Engine::UiImage& image = ImageToFit();
    Engine::RectTransform& container = ContainerRect();
    auto* own = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    if (!image.GetSprite() || !own)
    {
        Engine::Debug::LogWarning("ImageFitter on {0}: nothing to fit (no sprite)", GetGameObject().Name());
        return;
    }
    const Engine::Rect sprite = image.GetSprite()->Bounds();
    const Engine::Rect parent = container.GetRect();
    Engine::Vector2 sizeDelta;
    if (!ComputeSizeDelta(m_fit, {sprite.width, sprite.height}, {parent.width, parent.height}, sizeDelta))
    {
        Engine::Debug::LogWarning("ImageFitter on {0}: the sprite or its parent has no size", GetGameObject().Name());
        return;
    }
    own->SetSizeDelta(sizeDelta);
}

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
        // Takes the larger scale, so the container is covered and one side may overflow. A 200x100
        // sprite in 300x300 scales by 3 to 600x300, an offset of (300, 0).
        scale = w / h < W / H ? W / w : H / h;
        break;
    case FitMode::ShowAll:
    default:
        // Takes the smaller scale, so the whole sprite stays inside: the same sprite scales by 1.5
        // to 300x150, an offset of (0, -150). Unknown modes land here too.
        scale = w / h > W / H ? W / w : H / h;
        break;
    }
    sizeDelta = {w * scale - W, h * scale - H};
    return true;
}
} // namespace Moltrask
