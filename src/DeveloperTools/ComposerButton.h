#pragma once
#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/Selectable.h"

namespace Zarnith
{
// A composer's button that does one thing on a left click, another on a middle click and a
// third on a right click.
class ComposerButton final : public Engine::Selectable
{
public:
    Engine::Event<> LeftClick;
    Engine::Event<> MiddleClick;
    Engine::Event<> RightClick;

protected:
    void OnActivated() override;
    bool ActivatesOn(Engine::PointerButton) const override { return true; }
};
} // namespace Zarnith
