#pragma once
#include "Platform/Engine/ColorTarget.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Rendering/IDrawable.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine
{
class Canvas;

// What a graphic needs to draw itself: the frame, its canvas, and the alpha of the groups above.
struct GraphicDrawContext
{
    DrawContext& frame;
    const Canvas& canvas;
    float groupAlpha;
};

// Something a canvas draws inside its rectangle and that the pointer can hit.
class Graphic : public Component, public IColorTarget
{
public:
    Color GetColor() const override { return m_color; }
    void SetColor(const Color& color) override { m_color = color; }

    // Whether presses on this graphic's rectangle stop here (false: transparent to the pointer).
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    // A multiplier set by a control for its pressed or disabled look.
    Color StateTint() const { return m_stateTint; }
    void SetStateTint(const Color& tint) { m_stateTint = tint; }

    RectTransform& GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }

    virtual void Draw(GraphicDrawContext& context) = 0;

protected:
    // The colour to draw with: own colour, state tint and group alpha together.
    Color32 DrawColor(float groupAlpha) const;
    // Fills a rectangle of local space (it turns and scales with the object).
    void DrawLocalRect(GraphicDrawContext& context, const Engine::Rect& local, Color32 color) const;

    void Awake() override;

private:
    Color m_color = Color::White();
    Color m_stateTint = Color::White();
    bool m_raycastTarget = true;
};
} // namespace Engine
