#pragma once
#include "Platform/Engine/Injection/Contracts.h"

namespace Zarnith
{
class SaveController;

// A developer's shortcut, bound only with --developer: Left Control with Up adds a login day,
// with Down takes one away (not below 0). Nothing is saved by it.
class FakeLoginController final : public Engine::ITickable
{
public:
    explicit FakeLoginController(SaveController& saveController) : m_saveController(saveController) {}
    void Tick() override;

private:
    SaveController& m_saveController;
};
} // namespace Zarnith
