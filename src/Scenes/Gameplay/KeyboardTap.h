#pragma once
#include "Persistence/ControlBindings.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"

namespace Zarnith
{
class InputSystem;

// The tap keys and pad buttons of the player's controls (every letter but R, and a pad's A, X, Y
// and shoulders, unless chosen otherwise) tap, at the moment they were pressed. The controls are read as the play field is built.
class KeyboardTap final : public Engine::Component
{
public:
    void SetInputSystem(InputSystem* inputSystem) { m_inputSystem = inputSystem; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnKeyPressed(Engine::KeyCode key);

    InputSystem* m_inputSystem = nullptr;
    ControlBindings m_controls = ControlBindings::Defaults();
};
} // namespace Zarnith
