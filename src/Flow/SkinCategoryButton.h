#pragma once
#include "Effects/AnimationSettings.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace Zarnith
{
// A two-state toggle of the menus (mode, skin kind): dark with light text when chosen, light with
// dark text otherwise; choosing it punches its scale unless the change is to be instant.
class SkinCategoryButton final : public Engine::Component
{
public:
    SkinCategoryButton(Engine::UiImage& background, Engine::Text& text) : m_background(background), m_text(text) {}

    void Initialize(const AnimationSettings& settings) { m_settings = &settings; }

    Engine::UiImage& Background() const { return m_background; }
    Engine::Text& Text() const { return m_text; }
    Engine::Color LightColor() const { return m_lightColor; }
    void SetLightColor(const Engine::Color& color) { m_lightColor = color; }
    Engine::Color DarkColor() const { return m_darkColor; }
    void SetDarkColor(const Engine::Color& color) { m_darkColor = color; }
    bool IsToggled() const { return m_isToggled; }

    // Nothing when unchanged.
    void SetToggled(bool isToggled, bool skipAnimation);
    void SetActive(bool skipAnimation);
    void SetInactive(bool skipAnimation);

private:
    void TweenColors(const Engine::Color& background, const Engine::Color& text, bool skipAnimation);

    const AnimationSettings* m_settings = nullptr;
    Engine::UiImage& m_background;
    Engine::Text& m_text;
    Engine::Color m_lightColor = Engine::Color::White();
    Engine::Color m_darkColor{0, 0, 0, 1};
    bool m_isToggled = false;
};
} // namespace Zarnith
