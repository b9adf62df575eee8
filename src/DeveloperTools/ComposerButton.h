#pragma once
#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/Button.h"

namespace Zarnith
{
// A composer's button that does one thing on a left click, another on a middle click and a
// third on a right click. It is a button like the others (OnClick with LeftClick), so the keys and
// the harnesses press it as they press any; a press from the keyboard is a left click.
class ComposerButton final : public Engine::Button
{
public:
    Engine::Event<> LeftClick;
    Engine::Event<> MiddleClick;
    Engine::Event<> RightClick;

    void OnPointerRelease(bool clicked) override;

protected:
    void OnActivated() override;
    bool ActivatesOn(Engine::PointerButton) const override { return true; }

private:
    bool m_releasedByPointer = false;
};
} // namespace Zarnith
