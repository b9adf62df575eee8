#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"

namespace Zarnith
{
class InputSystem;

// Any key taps, at the moment it was pressed, except the back key, the restart key and the keys
// the touch surface already answers.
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
};
} // namespace Zarnith
