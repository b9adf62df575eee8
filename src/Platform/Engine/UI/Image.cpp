/*
 * Narrows the image's rectangle by the fill amount, keeping its x.
 */
#include "Platform/Engine/UI/Image.h"

namespace Engine
{
Engine::Rect Image::FilledRect() const
{
    Engine::Rect rect = GetRectTransform().GetRect();
    rect.width *= m_fillAmount;
    return rect;
}
} // namespace Engine
