/*
 * Turns a press into a smaller scale, a tint and, on a valid release, an activation.
 * OnPointerPress stores the scale and shrinks the object; release and disabling both go through
 * EndPress, which restores that scale once. Update reapplies the tint each frame, so changes made
 * elsewhere still show.
 */
#include "Platform/Engine/UI/Selectable.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Graphic.h"

namespace Engine
{
bool Selectable::IsInteractable() const
{
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetTransform());
}

void Selectable::SetTints(const Color& normal, const Color& pressed, const Color& disabled)
{
    m_normalTint = normal;
    m_pressedTint = pressed;
    m_disabledTint = disabled;
    ApplyTint();
}

void Selectable::Awake()
{
    if (!m_targetGraphic)
        m_targetGraphic = GetGameObject().GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::Update() { ApplyTint(); } // groups change without telling their controls

void Selectable::OnDisable()
{
    // A control disabled in mid-press would otherwise stay shrunk.
    EndPress();
    if (Canvas* canvas = Canvas::Of(GetTransform()))
        canvas->Forget(*this);
    ApplyTint();
}

void Selectable::OnPointerPress()
{
    if (!IsInteractable() || m_pressed)
        return;
    m_pressed = true;
    // Taken at press time: a control scaled to 2 shrinks to 1.9 at the default factor and returns
    // to 2.
    m_releasedScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(m_releasedScale * m_pressedScale);
    ApplyTint();
}

void Selectable::OnPointerRelease(bool clicked)
{
    // Read before EndPress clears it, so a release without an accepted press activates nothing.
    const bool wasPressed = m_pressed;
    EndPress();
    ApplyTint();
    if (wasPressed && clicked && IsInteractable() && ActivatesOn(Input::State().LastPressButton()))
        OnActivated();
}

void Selectable::EndPress()
{
    if (!m_pressed)
        return;
    m_pressed = false;
    GetTransform().SetLocalScale(m_releasedScale);
}

void Selectable::ApplyTint()
{
    if (!m_targetGraphic)
        return;
    if (!IsInteractable())
        m_targetGraphic->SetStateTint(m_disabledTint);
    else
        m_targetGraphic->SetStateTint(m_pressed ? m_pressedTint : m_normalTint);
}
} // namespace Engine
