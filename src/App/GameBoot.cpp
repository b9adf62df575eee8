#include "App/GameBoot.h"

#include <stdexcept>

#include "App/LaunchOptions.h"
#include "App/SceneRegistry.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/SceneManager.h"
#include "Scenes/BuildError/BuildErrorScene.h"

namespace Zarnith
{
void GameBoot::ApplyFolders(const LaunchOptions& options)
{
    if (!options.dataDir.empty())
        Engine::Paths::SetPersistentDataFolder(options.dataDir);
}

void GameBoot::Start(Engine::Application& application, const LaunchOptions& options)
{
    Engine::SceneManager& scenes = application.GetSceneManager();
    s_buildFailure.reset();
    scenes.SceneFailed.Add([&application, &scenes](const std::string& name, const std::string& what) {
        if (s_buildFailure) // the first failure is the one to tell; what follows is its consequence
            return;
        s_buildFailure = "cannot build the scene \"" + name + "\": " + what;
        if (name == BuildErrorScene::kName)
        {
            application.Quit(BuildErrorScene::kExitCode);
            return;
        }
        BuildErrorScene::Register(scenes, what);
        scenes.LoadSceneAsync(BuildErrorScene::kName, Engine::LoadSceneMode::Single);
    });
    SceneRegistry::RegisterAll(scenes, options);
    if (!scenes.IsRegistered(options.scene))
        throw std::runtime_error("Unknown scene \"" + options.scene + "\"; scenes: " + SceneRegistry::Names(scenes));
    scenes.LoadSceneAsync(SceneRegistry::FirstScene(options));
}
} // namespace Zarnith
