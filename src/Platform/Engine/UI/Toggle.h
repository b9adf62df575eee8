#pragma once
#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/Selectable.h"

namespace Engine
{
class Graphic;

// An on/off control: a click flips it; the overlay graphic (a check mark) shows while on.
class Toggle : public Selectable
{
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    Graphic* Overlay() const { return m_overlay; }
    void SetOverlay(Graphic* overlay);

protected:
    void OnActivated() override { SetIsOn(!m_isOn); }

private:
    void ShowOverlay();

    Graphic* m_overlay = nullptr;
    bool m_isOn = false;
};
} // namespace Engine
