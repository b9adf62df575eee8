/*
 * Turns one activation into the event of the pointer button pressed last, read from the input
 * state; other buttons raise nothing.
 */
#include "DeveloperTools/ComposerButton.h"

#include "Platform/Engine/Input.h"

namespace Zarnith
{
void ComposerButton::OnActivated()
{
    switch (Engine::Input::State().LastPressButton())
    {
    case Engine::PointerButton::Left:
        LeftClick.Raise();
        break;
    case Engine::PointerButton::Middle:
        MiddleClick.Raise();
        break;
    case Engine::PointerButton::Right:
        RightClick.Raise();
        break;
    }
}
} // namespace Zarnith
