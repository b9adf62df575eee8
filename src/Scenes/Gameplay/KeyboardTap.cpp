#include "Scenes/Gameplay/KeyboardTap.h"

#include "Gameplay/Core/InputSystem.h"
#include "Platform/Engine/Application.h"

namespace Zarnith
{
void KeyboardTap::Awake()
{
    m_controls = ControlBindings::Current();
    Engine::Application::Current().GetInput().KeyPressed.Add(this, &KeyboardTap::OnKeyPressed);
}

void KeyboardTap::OnDestroy() { Engine::Application::Current().GetInput().KeyPressed.RemoveAll(this); }

void KeyboardTap::OnKeyPressed(Engine::KeyCode key)
{
    if (m_inputSystem == nullptr || !IsActiveAndEnabled() || !m_controls.Has(ControlAction::Tap, key))
        return;
    m_inputSystem->Click();
}
} // namespace Zarnith
