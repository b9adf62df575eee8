/*
 * Turns one activation into a left, middle or right click event. A pointer release sets a flag
 * around the base class's handling, and OnActivated uses it to decide whether the last pressed
 * pointer button counts.
 */
#include "DeveloperTools/ComposerButton.h"

#include "Platform/Engine/Input.h"

namespace Zarnith
{
void ComposerButton::OnPointerRelease(bool clicked)
{
    // Set just for the base call: an activation outside it must not pick up the button of an
    // earlier pointer press.
    m_releasedByPointer = true;
    Engine::Button::OnPointerRelease(clicked);
    m_releasedByPointer = false;
}

void ComposerButton::OnActivated()
{
    const Engine::PointerButton button =
        m_releasedByPointer ? Engine::Input::State().LastPressButton() : Engine::PointerButton::Left;
    switch (button)
    {
    case Engine::PointerButton::Middle:
        MiddleClick.Raise();
        break;
    case Engine::PointerButton::Right:
        RightClick.Raise();
        break;
    default:
        LeftClick.Raise();
        Engine::Button::OnActivated();
        break;
    }
}
} // namespace Zarnith
