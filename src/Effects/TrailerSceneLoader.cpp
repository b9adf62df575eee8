/*
 * Loads the closing scene asynchronously in Single mode, through the current application's scene
 * manager.
 */
#include "Effects/TrailerSceneLoader.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/SceneManager.h"

namespace Moltrask::Zarnith
{
void TrailerSceneLoader::Load()
{
    Engine::Application::Current().GetSceneManager().LoadSceneAsync(kEndingScene, Engine::LoadSceneMode::Single);
}
} // namespace Moltrask::Zarnith
