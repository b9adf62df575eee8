/*
 * Keeps the value and its overlay in step: both setters end in ShowOverlay, and SetIsOn raises the
 * event afterwards, only for a real change.
 */
#include "Platform/Engine/UI/Toggle.h"

#include "Platform/Engine/UI/Graphic.h"

namespace Engine
{
void Toggle::SetIsOn(bool isOn)
{
    if (isOn == m_isOn)
        return;
    SetIsOnWithoutNotify(isOn);
    OnValueChanged.Raise(m_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn)
{
    m_isOn = isOn;
    ShowOverlay();
}

void Toggle::SetOverlay(Graphic* overlay)
{
    m_overlay = overlay;
    ShowOverlay();
}

void Toggle::ShowOverlay()
{
    if (m_overlay)
        m_overlay->SetEnabled(m_isOn);
}
} // namespace Engine
