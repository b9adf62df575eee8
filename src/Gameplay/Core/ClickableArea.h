#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"

namespace Moltrask
{
class PointerDownHandler;
}

namespace Zarnith
{
class InputSystem;

// The touch surface of the play field: every finger that touches down taps once. Space and Return
// tap too, so the field plays from a keyboard.
class ClickableArea : public Engine::Component
{
public:
    void SetInputSystem(InputSystem* inputSystem) { m_inputSystem = inputSystem; }
    Moltrask::PointerDownHandler& Surface() const { return *m_surface; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPointerDown(const Engine::PointerEventData& data);
    void OnKeyPressed(Engine::KeyCode key);

    InputSystem* m_inputSystem = nullptr;
    Moltrask::PointerDownHandler* m_surface = nullptr;
};
} // namespace Zarnith
