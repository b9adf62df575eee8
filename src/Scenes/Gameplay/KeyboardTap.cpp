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
    // The back key, the keys that press buttons and the keys that move between them are not taps,
    // nor the restart key.
    for (KeyCode ignored : {KeyCode::R, KeyCode::Escape, KeyCode::Space, KeyCode::Return, KeyCode::Tab, KeyCode::Up, KeyCode::Down,
                            KeyCode::Left, KeyCode::Right, KeyCode::LeftShift, KeyCode::RightShift, KeyCode::LeftAlt, KeyCode::RightAlt, KeyCode::Pause})
        if (key == ignored)
            return;
    m_inputSystem->Click();
}
} // namespace Zarnith
