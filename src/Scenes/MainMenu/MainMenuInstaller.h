#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Zarnith
{
class MainMenuController;

// The "MainMenu" scene's composition root: no bindings of its own; its controller gets the game
// controller and the save.
class MainMenuInstaller final : public Engine::IInstaller
{
public:
    explicit MainMenuInstaller(MainMenuController& controller) : m_controller(controller) {}

    void InstallBindings(Engine::Container& container) override;

private:
    MainMenuController& m_controller;
};
} // namespace Zarnith
