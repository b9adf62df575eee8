#include "Platform/Engine/UI/UiImage.h"

#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/UI/Canvas.h"

namespace Engine
{
Engine::Rect UiImage::FilledRect() const
{
    Engine::Rect rect = GetRectTransform().GetRect();
    rect.width *= m_fillAmount;
    return rect;
}

void UiImage::Draw(GraphicDrawContext& context)
{
    const Engine::Rect filled = FilledRect();
    if (filled.width <= 0.0f || filled.height <= 0.0f)
        return;
    const Color32 color = DrawColor(context.groupAlpha);
    // A clear image only catches the pointer; filling its pixels would cost for nothing.
    if (color.a == 0)
        return;
    if (!m_sprite || m_sprite->Bounds().width <= 0.0f || m_sprite->Bounds().height <= 0.0f)
    {
        DrawLocalRect(context, filled, color);
        return;
    }
    // Stretch the sprite's bounds over the whole rectangle; a partial fill clips it.
    const Engine::Rect rect = GetRectTransform().GetRect();
    const Engine::Rect bounds = m_sprite->Bounds();
    const Vector2 scale{rect.width / bounds.width, rect.height / bounds.height};
    const Affine2D spriteToLocal{scale.x, 0, 0, scale.y, rect.x - bounds.x * scale.x, rect.y - bounds.y * scale.y};
    const Affine2D toScreen = context.canvas.CanvasToScreenMatrix() * GetTransform().LocalToWorld() * spriteToLocal;
    RenderList& list = context.frame.list;
    const ClipRect outer = list.Clip();
    if (m_fillAmount < 1.0f)
        list.SetClip(context.canvas.ClipWithin(outer, GetRectTransform(), filled));
    list.AddMesh(m_sprite->GetMesh(), toScreen, color);
    list.SetClip(outer);
}
} // namespace Engine
