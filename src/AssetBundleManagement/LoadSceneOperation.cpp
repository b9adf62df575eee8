/*
 * Supplies the engine's scene load and a description of it, while the inherited Process polls that
 * load and reports to listeners.
 */
#include "AssetBundleManagement/LoadSceneOperation.h"

namespace Moltrask
{
LoadSceneOperation::LoadSceneOperation(IRoutineRunner& runner, Engine::SceneManager& scenes, std::string sceneName,
                                       Engine::LoadSceneMode loadMode)
    : ObservableAsyncOperation(runner), m_scenes(scenes), m_sceneName(std::move(sceneName)), m_loadMode(loadMode)
{
}

std::string LoadSceneOperation::ToString() const
{
    return "Loading of scene " + m_sceneName + " in " +
           (m_loadMode == Engine::LoadSceneMode::Single ? "Single" : "Additive") + " mode";
}

std::shared_ptr<Engine::AsyncOperation> LoadSceneOperation::GetBaseOperation()
{
    // Process asks for this, so the scene starts loading when the operation is started, not when
    // it is constructed.
    return m_scenes.LoadSceneAsync(m_sceneName, m_loadMode);
}
} // namespace Moltrask
