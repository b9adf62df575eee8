#pragma once
#include <memory>

#include "Platform/Engine/Injection/Installer.h"

namespace Zarnith
{
class ComposedLevelPlayer;
class ComposerController;
class OverlayScreen;

// The level composer's own composition: the serializer, the state manager and the level files
// in the player's data folder; of the game around it, what Play needs.
class ComposerInstaller final : public Engine::IInstaller
{
public:
    ComposerInstaller(ComposerController& controller, OverlayScreen& overlay) : m_controller(controller), m_overlay(overlay) {}
    void InstallBindings(Engine::Container& container) override;
    // The serializer and state manager both composers bind.
    static void InstallPersistence(Engine::Container& container);
    // What plays a composed level through the game's level launcher; none without the game.
    static std::unique_ptr<ComposedLevelPlayer> PlayerOf(Engine::Container& container, OverlayScreen& overlay);

private:
    ComposerController& m_controller;
    OverlayScreen& m_overlay;
};
} // namespace Zarnith
