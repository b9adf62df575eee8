#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Zarnith
{
class MainMenuController;
class MainMenuOnline;

// The "MainMenu" scene's composition root: no bindings of its own; its controller gets the game
// controller and the save.
class MainMenuInstaller final : public Engine::IInstaller
{
public:
    MainMenuInstaller(MainMenuController& controller, MainMenuOnline& online) : m_controller(controller), m_online(online)
    {
    }

    void InstallBindings(Engine::Container& container) override;

private:
    MainMenuController& m_controller;
    MainMenuOnline& m_online;
};
} // namespace Zarnith
