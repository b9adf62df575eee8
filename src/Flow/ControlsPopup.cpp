/*
 * Edits the key bindings in a working copy that is taken from the current ones when the dialog
 * opens. An add button names the awaited action, and the next usable key event answers it;
 * accepted changes go through Save, which stores them, updates the back keys and redraws the rows.
 * The answering key may also press a button in the same frame, so the button handlers compare
 * frame numbers and ignore that press. The back key is held off from the start of a wait until the
 * answering key is up.
 */
#include "Flow/ControlsPopup.h"

#include <string>

#include "Persistence/Preferences.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Time.h"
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
    // A second showing without a hide between must not subscribe again, or one press would be
    // handled twice.
    if (!m_listening)
        Engine::Application::Current().GetInput().KeyPressed.Add(this, &ControlsPopup::OnKeyPressed);
    m_listening = true;
    if (m_status != nullptr)
        m_status->SetText("Keys you choose hold from the next run, back's at once");
    Refresh();
    MenuPopup::BeforeShowing();
}

void ControlsPopup::AfterHiding()
{
    m_waitingFor.reset();
    GiveBackTheBackKey();
    if (m_listening)
        Engine::Application::Current().GetInput().KeyPressed.RemoveAll(this);
    m_listening = false;
}

// Reuses the hiding steps, since a dialog destroyed while open still holds the key subscription
// and perhaps the back key.
void ControlsPopup::OnDestroy()
{
    AfterHiding();
    MenuPopup::OnDestroy();
}

void ControlsPopup::AddKeyTo(ControlAction action)
{
    if (!IsVisible() || AnsweredThisFrame())
        return;
    m_waitingFor = action;
    // Choosing another action during a wait keeps the token already held, so a single Enable
    // undoes it.
    if (m_backHold == 0)
        m_backHold = Moltrask::BackButtonUtility::Disable();
    m_answer = Engine::KeyCode::None;
    m_status->SetText(std::string("Press a key or a pad button to ") + ControlBindings::NameOf(action));
}

void ControlsPopup::Clear(ControlAction action)
{
    if (!IsVisible() || AnsweredThisFrame())
        return;
    m_waitingFor.reset();
    Save(m_bindings.Clear(action));
}

void ControlsPopup::Reset()
{
    if (!IsVisible() || AnsweredThisFrame())
        return;
    m_waitingFor.reset();
    m_bindings = ControlBindings::Defaults();
    Save("The default keys are back");
}

void ControlsPopup::Close()
{
    if (!AnsweredThisFrame())
        Hide();
}

// The key that answers "Press a key": the keys that move between the buttons and press them are
// the dialog's own and never bound, but for the pad's face buttons and shoulders, which press the
// focused button (or Close, the default one) too: the press that answers must press no button.
void ControlsPopup::OnKeyPressed(Engine::KeyCode key)
{
    if (!m_waitingFor || ControlBindings::NameOf(key) == "?")
        return;
    const ControlAction action = *m_waitingFor;
    m_waitingFor.reset();
    m_answer = key;
    // Noted before the key is tried, so a refused key presses no button either.
    m_answeredAtFrame = Engine::Time::FrameCount();
    if (const std::optional<std::string> refused = m_bindings.Bind(action, key))
    {
        m_status->SetText(*refused);
        return;
    }
    Save(ControlBindings::NameOf(key) + " will " + ControlBindings::NameOf(action));
}

bool ControlsPopup::AnsweredThisFrame() const { return m_answeredAtFrame == Engine::Time::FrameCount(); }

void ControlsPopup::Update()
{
    const Engine::InputState& input = Engine::Application::Current().GetInput();
    // If the answer is let go in frame 135, GetKeyUp still holds the back key off in that frame,
    // and it returns in 136.
    if (m_backHold != 0 && !m_waitingFor && !input.GetKey(m_answer) && !input.GetKeyUp(m_answer))
        GiveBackTheBackKey();
}

void ControlsPopup::GiveBackTheBackKey()
{
    Moltrask::BackButtonUtility::Enable(m_backHold);
    m_backHold = 0;
}

void ControlsPopup::Save(const std::string& status)
{
    Preferences::SetControls(m_bindings.Format());
    Engine::Application::Current().GetInput().SetBackKeys(m_bindings.Keys(ControlAction::Back));
    m_status->SetText(status);
    Refresh();
}

void ControlsPopup::Refresh()
{
    // The index is the action's value, so the texts must be given in the enum's order.
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] != nullptr)
        {
            const auto action = static_cast<ControlAction>(i);
            m_keys[i]->SetText(std::string(ControlBindings::NameOf(action)) + ": " + m_bindings.KeysText(action));
        }
}
} // namespace Zarnith
