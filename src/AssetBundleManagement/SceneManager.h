#pragma once
#include <functional>
#include <string>
#include <vector>

#include "AssetBundleManagement/SceneFaderState.h"
#include "Common/IRoutineRunner.h"
#include "Platform/Engine/SceneManager.h"

namespace Moltrask::AssetBundleManagement
{
class AssetBundleManager;

// Switches from one scene to the next in a single transition: the new scene's bundles in use,
// the previous scene unloaded and its bundles given back, the new scene loaded additively with
// its activation held back, then activated and made the active scene. A request during a
// transition is ignored with a warning; a transition that fails ends and leaves the manager
// ready for the next request.
class SceneManager
{
public:
    using SceneCallback = std::function<void(Engine::Scene&, Engine::LoadSceneMode)>;

    SceneManager(AssetBundleManager* assetBundleManager, IRoutineRunner& runner, Engine::SceneManager& scenes);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    const std::string& CurrentScene() const { return m_currentScene; }
    const std::string& PreviousScene() const { return m_previousScene; }
    bool IsTransitioning() const { return m_state != SceneFaderState::Normal; }
    SceneFaderState State() const { return m_state; }

    void LoadScene(const std::string& sceneName, SceneCallback callback = {});

private:
    Engine::Task<> LoadingRoutine(Engine::LifetimeToken owner, std::string sceneName);
    void OnSceneChanged(Engine::Scene& scene);
    void StartFlag(SceneFaderState flag);
    void FinishFlag(SceneFaderState flag);
    bool HasFlag(SceneFaderState flag) const;

    IRoutineRunner& m_runner;
    AssetBundleManager* m_assetBundleManager;
    Engine::SceneManager& m_scenes;
    std::string m_currentScene;
    std::string m_previousScene;
    std::vector<SceneCallback> m_sceneCallbacks;
    bool m_canActivateNextScene = false;
    SceneFaderState m_state = SceneFaderState::Normal;
    EventToken m_sceneLoaded;
    Engine::Lifetime m_lifetime;
};
} // namespace Moltrask::AssetBundleManagement
