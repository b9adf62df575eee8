#pragma once
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class InputSystem;

// Any key taps, except the back key and the keys the touch surface already answers.
class KeyboardTap final : public Engine::Component
{
public:
    void SetInputSystem(InputSystem* inputSystem) { m_inputSystem = inputSystem; }

protected:
    void Update() override;

private:
    InputSystem* m_inputSystem = nullptr;
};
} // namespace Zarnith
