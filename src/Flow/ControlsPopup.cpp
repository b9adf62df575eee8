#include "Flow/ControlsPopup.h"

#include <string>

#include "Persistence/Preferences.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void ControlsPopup::SetParts(std::array<Engine::Text*, ControlBindings::kActions> keys, Engine::Text& status)
{
    m_keys = keys;
    m_status = &status;
}

void ControlsPopup::BeforeShowing()
{
    m_bindings = ControlBindings::Current();
    m_waitingFor.reset();
    if (!m_listening)
        Engine::Application::Current().GetInput().KeyPressed.Add(this, &ControlsPopup::OnKeyPressed);
    m_listening = true;
    if (m_status != nullptr)
        m_status->SetText("Keys you choose hold from the next run");
    Refresh();
    MenuPopup::BeforeShowing();
}

void ControlsPopup::AfterHiding()
{
    m_waitingFor.reset();
    if (m_listening)
        Engine::Application::Current().GetInput().KeyPressed.RemoveAll(this);
    m_listening = false;
}

void ControlsPopup::OnDestroy()
{
    AfterHiding();
    MenuPopup::OnDestroy();
}

void ControlsPopup::AddKeyTo(ControlAction action)
{
    if (!IsVisible())
        return;
    m_waitingFor = action;
    m_status->SetText(std::string("Press a key to ") + ControlBindings::NameOf(action));
}

void ControlsPopup::Clear(ControlAction action)
{
    if (!IsVisible())
        return;
    m_waitingFor.reset();
    m_bindings.Clear(action);
    Save((std::string("No key will ") + ControlBindings::NameOf(action)).c_str());
}

void ControlsPopup::Reset()
{
    if (!IsVisible())
        return;
    m_waitingFor.reset();
    m_bindings = ControlBindings::Defaults();
    Save("The default keys are back");
}

// The key that answers "Press a key": the keys that move between the buttons and press them are
// the dialog's own and never bound.
void ControlsPopup::OnKeyPressed(Engine::KeyCode key)
{
    if (!m_waitingFor || ControlBindings::NameOf(key) == "?")
        return;
    const ControlAction action = *m_waitingFor;
    m_waitingFor.reset();
    if (const std::optional<std::string> refused = m_bindings.Bind(action, key))
    {
        m_status->SetText(*refused);
        return;
    }
    Save((ControlBindings::NameOf(key) + " will " + ControlBindings::NameOf(action)).c_str());
}

void ControlsPopup::Save(const char* status)
{
    Preferences::SetControls(m_bindings.Format());
    m_status->SetText(status);
    Refresh();
}

void ControlsPopup::Refresh()
{
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] != nullptr)
        {
            const auto action = static_cast<ControlAction>(i);
            m_keys[i]->SetText(std::string(ControlBindings::NameOf(action)) + ": " + m_bindings.KeysText(action));
        }
}
} // namespace Zarnith
