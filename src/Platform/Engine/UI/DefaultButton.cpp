#include "Platform/Engine/UI/DefaultButton.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Engine/Gamepad.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/FocusScope.h"
#include "Platform/Engine/UI/InputBlocker.h"
#include "Platform/Engine/UI/KeyboardFocus.h"

namespace Engine
{
void DefaultButton::Awake()
{
    m_button = GetGameObject().GetComponent<Button>();
    if (!m_button)
        throw std::logic_error("DefaultButton on " + GetGameObject().Name() + " needs a Button");
}

void DefaultButton::OnEnable() { s_enabled.push_back(this); }

void DefaultButton::OnDisable() { std::erase(s_enabled, this); }

void DefaultButton::Update()
{
    // A button the player has moved the focus to takes the key instead.
    if (Current() != this || !m_button || InputBlocker::AnyActive() || KeyboardFocus::Focused() != nullptr)
        return;
    // Nor does a screen opened over this one leave it the key.
    if (const FocusScope* scope = FocusScope::Current(); scope != nullptr && !scope->Contains(m_button->GetTransform()))
        return;
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space) ||
        Gamepad::AnyPressKeyDown(Input::State()))
        m_button->Click();
}
} // namespace Engine
