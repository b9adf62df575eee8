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
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return))
        return;
    m_inputSystem->Click();
}
} // namespace Zarnith
