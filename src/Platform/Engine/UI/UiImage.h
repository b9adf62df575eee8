#pragma once
#include "Platform/Engine/UI/Graphic.h"

namespace Engine
{
// A rectangle of colour, optionally filled only part way from the left (a progress bar).
class UiImage : public Graphic
{
public:
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Mathf::Clamp01(amount); }
    // The drawn part of the rectangle, in local space.
    Engine::Rect FilledRect() const;

private:
    float m_fillAmount = 1.0f;
};
} // namespace Engine
