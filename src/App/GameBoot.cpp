#include "App/GameBoot.h"

#include <cstdio>
#include <stdexcept>

#include "App/LaunchOptions.h"
#include "App/SceneRegistry.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Paths.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/BuildError/BuildErrorScene.h"

namespace Zarnith
{
void GameBoot::ApplyFolders(const LaunchOptions& options)
{
    if (!options.dataDir.empty())
        Engine::Paths::SetPersistentDataFolder(options.dataDir);
}

int GameBoot::FinishSaves(Engine::Application& application)
{
    Engine::Scene* game = application.GetSceneManager().GetScene(GameScene::kName);
    auto* context = game != nullptr ? game->FindComponent<Engine::SceneContext>(true) : nullptr;
    if (context == nullptr || !context->HasRun())
        return application.ExitCode();
    SaveController& save = context->GetContainer().Resolve<SaveController>();
    save.Flush();
    if (save.FailureCount() == 0)
        return application.ExitCode();
    std::fprintf(stderr, "zarnith: %d saves failed; the last because: %s\n", save.FailureCount(),
                 save.CurrentFailure().value_or("(the next save was written)").c_str());
    return kSaveFailedExitCode;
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
