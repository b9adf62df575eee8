#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Engine
{
class Scene;
}

namespace Zarnith
{
class LevelEditorController;

// Hands the editor the game's player levels, their folder and the drum of play.
class LevelEditorInstaller final : public Engine::IInstaller
{
public:
    LevelEditorInstaller(Engine::Scene& scene, LevelEditorController& controller) : m_scene(scene), m_controller(controller) {}
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Scene& m_scene;
    LevelEditorController& m_controller;
};
} // namespace Zarnith
