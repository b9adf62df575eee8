#pragma once
#include "Flow/LevelListController.h"

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The lists of players' levels, loaded over the screen that opened them: "MyLevels" (the player's
// own and downloaded levels, from the level selection) and "BrowseLevels" (the server's).
class LevelListScene
{
public:
    static constexpr const char* kMine = "MyLevels";
    static constexpr const char* kShared = "BrowseLevels";
    static constexpr int kSortingOrder = 850;

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene, LevelListController::Source source);
};
} // namespace Zarnith
