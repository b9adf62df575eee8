#pragma once
#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/Selectable.h"

namespace Engine
{
// A control that raises OnClick when pressed and released over it.
class Button : public Selectable
{
public:
    Event<> OnClick;
    // Left (-1) or Right (+1) while the button has the keyboard focus: a button that listens (a
    // setting's value) keeps the focus instead of passing it sideways.
    Event<int> OnStep;

    // Clicks as the pointer would, if the button is interactable (keyboard activation).
    void Click();

protected:
    void OnActivated() override { OnClick.Raise(); }
};
} // namespace Engine
