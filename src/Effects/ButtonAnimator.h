#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine
{
class Graphic;
}

namespace Zarnith
{
struct AnimationSettings;

// A pressed button flashes to a tint and back and its scale punches; a press during the
// animation does not start another.
class ButtonAnimator final : public Engine::Component
{
public:
    static constexpr Engine::Color kDefaultTint{0.889f, 0.889f, 0.889f, 1.0f};

    void Initialize(const AnimationSettings& settings, Engine::Graphic& image);
    void SetTint(bool tint, const Engine::Color& color = kDefaultTint)
    {
        m_tint = tint;
        m_tintColor = color;
    }

    void Animate();

private:
    const AnimationSettings* m_settings = nullptr;
    Engine::Graphic* m_image = nullptr;
    Engine::Color m_normalColor = Engine::Color::White();
    Engine::Color m_tintColor = kDefaultTint;
    bool m_tint = false;
    bool m_tinting = false;
    bool m_scaling = false;
};
} // namespace Zarnith
