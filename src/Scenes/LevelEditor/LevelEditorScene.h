#pragma once

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The player's level editor (main menu: Create), loaded over the screen that opened it.
class LevelEditorScene
{
public:
    static constexpr const char* kName = "LevelEditor";
    // Over the screens and their dialogs, as the settings are.
    static constexpr int kSortingOrder = 850;

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};
} // namespace Zarnith
