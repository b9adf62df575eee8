#include "App/SceneRegistry.h"

#include "Platform/Engine/SceneManager.h"
#include "Scenes/TestCard/TestCardScene.h"

namespace Zarnith
{
void SceneRegistry::RegisterAll(Engine::SceneManager& scenes) { TestCardScene::Register(scenes); }

std::string SceneRegistry::Names(const Engine::SceneManager& scenes)
{
    std::string names;
    for (const std::string& name : scenes.RegisteredNames())
        names += (names.empty() ? "" : ", ") + name;
    return names;
}
} // namespace Zarnith
