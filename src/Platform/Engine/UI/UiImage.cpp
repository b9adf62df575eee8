#include "Platform/Engine/UI/UiImage.h"

namespace Engine
{
Engine::Rect UiImage::FilledRect() const
{
    Engine::Rect rect = GetRectTransform().GetRect();
    rect.width *= m_fillAmount;
    return rect;
}
} // namespace Engine
