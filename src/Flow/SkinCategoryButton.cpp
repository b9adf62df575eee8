/*
 * Keeps a toggle's two-colour look in step with its state. SetToggled filters out repeats and
 * picks a direction; SetActive and SetInactive then pass the same two colours in opposite order to
 * TweenColors, which either fades to them or sets them at once.
 */
#include "Flow/SkinCategoryButton.h"

#include "Platform/Engine/Tweening/Tweens.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Zarnith
{
void SkinCategoryButton::SetToggled(bool isToggled, bool skipAnimation)
{
    // A new button counts as untoggled, so a first call with false returns here and leaves the
    // colours as they were built.
    if (isToggled == m_isToggled)
        return;
    m_isToggled = isToggled;
    if (isToggled)
        SetActive(skipAnimation);
    else
        SetInactive(skipAnimation);
}

void SkinCategoryButton::SetActive(bool skipAnimation)
{
    if (!skipAnimation)
    {
        const float punch = m_settings->ButtonScalePunch;
        Engine::Tweens::Kill(&GetTransform(), true);
        Engine::Tweens::PunchScale(GetTransform(), {punch, punch, punch}, m_settings->ButtonSelectionDuration, 10, 1.0f);
    }
    // Background first, then text: chosen is dark behind light, and SetInactive swaps the two.
    TweenColors(m_darkColor, m_lightColor, skipAnimation);
}

void SkinCategoryButton::SetInactive(bool skipAnimation) { TweenColors(m_lightColor, m_darkColor, skipAnimation); }

void SkinCategoryButton::TweenColors(const Engine::Color& background, const Engine::Color& text, bool skipAnimation)
{
    // Colour tweens are keyed by their colour target.
    Engine::Tweens::Kill(static_cast<Engine::IColorTarget*>(&m_background));
    Engine::Tweens::Kill(static_cast<Engine::IColorTarget*>(&m_text));
    // Running fades were killed above for this branch too; otherwise one would go on to overwrite
    // the colours set here.
    if (skipAnimation)
    {
        m_background.SetColor(background);
        m_text.SetColor(text);
        return;
    }
    const float duration = m_settings->ButtonSelectionDuration;
    Engine::Tweens::ColorTo(m_background, background, duration);
    Engine::Tweens::ColorTo(m_text, text, duration);
}
} // namespace Zarnith
