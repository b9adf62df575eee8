/*
 * Points Paths at the data folder the options name, and starts the scenes. Registration comes
 * first, since a scene name can only be looked up after it.
 */
#include "App/GameBoot.h"

#include <stdexcept>

#include "App/LaunchOptions.h"
#include "App/SceneRegistry.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Paths.h"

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
    SceneRegistry::RegisterAll(scenes, options);
    // Checked before loading, so a mistyped scene ends with the list of known names.
    if (!scenes.IsRegistered(options.scene))
        throw std::runtime_error("Unknown scene \"" + options.scene + "\"; scenes: " + SceneRegistry::Names(scenes));
    scenes.LoadSceneAsync(SceneRegistry::FirstScene(options));
}
} // namespace Zarnith
