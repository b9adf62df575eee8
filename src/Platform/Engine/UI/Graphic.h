#pragma once
#include "Platform/Engine/ColorTarget.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine
{
class Canvas;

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

protected:
    void Awake() override;

private:
    Color m_color = Color::White();
    Color m_stateTint = Color::White();
    bool m_raycastTarget = true;
};
} // namespace Engine
