/*
 * Base drawing code for canvas graphics. It makes sure the object has a RectTransform, mixes the
 * draw colour, and turns a local rectangle into two triangles in the frame's draw list.
 */
#include "Platform/Engine/UI/Graphic.h"

#include <array>
#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Canvas.h"

namespace Engine
{
void Graphic::Awake()
{
    // GetRectTransform uses an unchecked static_cast, which is valid only because a graphic with
    // another transform fails here.
    if (!dynamic_cast<RectTransform*>(&GetTransform()))
        throw std::logic_error("Graphic on " + GetGameObject().Name() + " needs a RectTransform");
}

Color32 Graphic::DrawColor(float groupAlpha) const
{
    Color color = m_color * m_stateTint;
    color.a *= groupAlpha;
    return Color32::From(color);
}

void Graphic::DrawLocalRect(GraphicDrawContext& context, const Engine::Rect& local, Color32 color) const
{
    const Affine2D toScreen = context.canvas.CanvasToScreenMatrix() * GetTransform().LocalToWorld();
    // The v coordinate runs against local y: the YMax edge gets v 0 and the y edge gets v 1.
    const std::array<RenderVertex, 4> corners{
        RenderVertex{toScreen.Apply({local.x, local.y}), color, {0, 1}},
        RenderVertex{toScreen.Apply({local.XMax(), local.y}), color, {1, 1}},
        RenderVertex{toScreen.Apply({local.XMax(), local.YMax()}), color, {1, 0}},
        RenderVertex{toScreen.Apply({local.x, local.YMax()}), color, {0, 0}}};
    static constexpr std::array<std::int32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
    context.frame.list.AddTriangles(kNoTexture, corners, kIndices);
}
} // namespace Engine
