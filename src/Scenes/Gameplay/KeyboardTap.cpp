#include "Scenes/Gameplay/KeyboardTap.h"

#include "Gameplay/Core/InputSystem.h"
#include "Platform/Engine/Application.h"

namespace Zarnith
{
void KeyboardTap::Awake() { Engine::Application::Current().GetInput().KeyPressed.Add(this, &KeyboardTap::OnKeyPressed); }

void KeyboardTap::OnDestroy() { Engine::Application::Current().GetInput().KeyPressed.RemoveAll(this); }

void KeyboardTap::OnKeyPressed(Engine::KeyCode key)
{
    using Engine::KeyCode;
    if (m_inputSystem == nullptr || !IsActiveAndEnabled())
        return;
    if (key == KeyCode::Escape || key == KeyCode::Space || key == KeyCode::Return)
        return;
    m_inputSystem->Click();
}
} // namespace Zarnith
