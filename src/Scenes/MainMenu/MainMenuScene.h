#pragma once

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The "MainMenu" screen: the game's mark and best score over the buttons that lead everywhere.
class MainMenuScene
{
public:
    static constexpr const char* kName = "MainMenu";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};
} // namespace Zarnith
