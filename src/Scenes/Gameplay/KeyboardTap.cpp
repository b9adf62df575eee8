#include "Scenes/Gameplay/KeyboardTap.h"

#include "Gameplay/Core/InputSystem.h"
#include "Platform/Engine/Input.h"

namespace Zarnith
{
void KeyboardTap::Update()
{
    using Engine::Input;
    using Engine::KeyCode;
    if (m_inputSystem == nullptr || !Input::AnyKeyDown())
        return;
    // The back key, the keys that press buttons and the keys that move between them are not taps.
    for (KeyCode key : {KeyCode::Escape, KeyCode::Space, KeyCode::Return, KeyCode::Tab, KeyCode::Up, KeyCode::Down,
                        KeyCode::Left, KeyCode::Right, KeyCode::LeftShift, KeyCode::RightShift})
        if (Input::GetKeyDown(key))
            return;
    m_inputSystem->Click();
}
} // namespace Zarnith
