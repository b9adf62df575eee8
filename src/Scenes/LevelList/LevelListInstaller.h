#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Zarnith
{
class LevelListController;

// Hands a level list the player's levels folder, the server's shared levels and the way to play one.
class LevelListInstaller final : public Engine::IInstaller
{
public:
    explicit LevelListInstaller(LevelListController& controller) : m_controller(controller) {}
    void InstallBindings(Engine::Container& container) override;

private:
    LevelListController& m_controller;
};
} // namespace Zarnith
