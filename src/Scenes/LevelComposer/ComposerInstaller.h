#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Zarnith
{
class ComposerController;

// The level composer's own composition: the serializer, the state manager and the level files
// in the player's data folder; no game-wide service.
class ComposerInstaller final : public Engine::IInstaller
{
public:
    explicit ComposerInstaller(ComposerController& controller) : m_controller(controller) {}
    void InstallBindings(Engine::Container& container) override;
    // The serializer and state manager both composers bind.
    static void InstallPersistence(Engine::Container& container);

private:
    ComposerController& m_controller;
};
} // namespace Zarnith
