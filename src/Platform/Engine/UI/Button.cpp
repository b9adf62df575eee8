/*
 * Runs the button's activation on request, and does nothing while it is not interactable.
 */
#include "Platform/Engine/UI/Button.h"

namespace Engine
{
void Button::Click()
{
    if (IsInteractable())
        OnActivated();
}
} // namespace Engine
