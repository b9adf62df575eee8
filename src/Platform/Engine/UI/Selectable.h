#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/UI/PointerHandlers.h"

namespace Engine
{
class Graphic;

// A control that reacts to presses: it tints its target graphic for the normal, pressed and
// disabled states and shrinks a little while held.
class Selectable : public Component, public IPointerPressHandler
{
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // Interactable itself, active, and not inside a non-interactable group.
    bool IsInteractable() const;

    // The graphic that shows the state; the object's own graphic unless set.
    Graphic* TargetGraphic() const { return m_targetGraphic; }
    void SetTargetGraphic(Graphic* graphic) { m_targetGraphic = graphic; }
    void SetTints(const Color& normal, const Color& pressed, const Color& disabled);
    const Color& DisabledTint() const { return m_disabledTint; }
    void SetPressedScale(float scale) { m_pressedScale = scale; }
    bool IsPressed() const { return m_pressed; }

    void OnPointerPress() override;
    void OnPointerRelease(bool clicked) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    // A press was released over the control while it was interactable.
    virtual void OnActivated() = 0;
    // The buttons whose clicks activate the control: the left one (and touches) unless it says
    // otherwise.
    virtual bool ActivatesOn(PointerButton button) const { return button == PointerButton::Left; }

private:
    void ApplyTint();
    void EndPress();

    Graphic* m_targetGraphic = nullptr;
    Color m_normalTint = Color::White();
    Color m_pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color m_disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    float m_pressedScale = 0.95f;
    Vector3 m_releasedScale = Vector3::One();
    bool m_interactable = true;
    bool m_pressed = false;
};
} // namespace Engine
