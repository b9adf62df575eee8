#pragma once
#include <memory>

#include "Platform/Engine/UI/Graphic.h"

namespace Engine
{
class Sprite;

// A picture in a rectangle: a vector sprite stretched over it, or a plain rectangle of colour
// without one. It can be filled only part way from the left (a progress bar).
class UiImage : public Graphic
{
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Mathf::Clamp01(amount); }
    // The drawn part of the rectangle, in local space.
    Engine::Rect FilledRect() const;

    void Draw(GraphicDrawContext& context) override;

private:
    std::shared_ptr<const Sprite> m_sprite;
    float m_fillAmount = 1.0f;
};
} // namespace Engine
