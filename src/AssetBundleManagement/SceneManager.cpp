/*
 * Runs a scene change as a coroutine guarded by m_state. LoadScene accepts a request while the
 * state is Normal, starts LoadingRoutine and subscribes OnSceneChanged, which hands the loaded
 * scene to the waiting callbacks. The routine raises LoadingScene on top of Transitioning; once
 * FinishFlag takes it off again, m_canActivateNextScene lets the held scene activate. On success,
 * clearing Transitioning is the last step, and requests are refused until then.
 */
#include "AssetBundleManagement/SceneManager.h"

#include "AssetBundleManagement/AssetBundleManager.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Tasks/FrameWaits.h"
#include "Platform/Engine/Tasks/OperationWait.h"

namespace Moltrask::AssetBundleManagement
{
SceneManager::SceneManager(AssetBundleManager* assetBundleManager, IRoutineRunner& runner, Engine::SceneManager& scenes)
    : m_runner(runner), m_assetBundleManager(assetBundleManager), m_scenes(scenes)
{
    Engine::Debug::Log("Constructing SceneManager");
    if (m_assetBundleManager == nullptr)
        Engine::Debug::Log("AssetBundleManager is null");
}

SceneManager::~SceneManager()
{
    // A transition still running must not come back into a manager that is gone.
    m_lifetime.End();
    m_scenes.SceneLoaded.Remove(m_sceneLoaded);
}

void SceneManager::LoadScene(const std::string& sceneName, SceneCallback callback)
{
    // A refused request is not queued, and its callback is dropped with it.
    if (m_state != SceneFaderState::Normal)
    {
        Engine::Debug::LogWarning("SceneFader: Ignoring loading of scene {0} because another transition is in progress",
                                  sceneName);
        return;
    }
    m_state = SceneFaderState::Transitioning;
    const Engine::LifetimeToken lifetime = m_lifetime.Token();
    // The name is copied because the routine can outlive the caller's string. The manager's own
    // token replaces the one the runner passes, which ties the routine to m_lifetime.
    m_runner.StartRoutine([this, sceneName, lifetime](Engine::LifetimeToken) { return LoadingRoutine(lifetime, sceneName); });
    if (callback)
        m_sceneCallbacks.push_back(std::move(callback));
    if (!m_sceneLoaded.IsValid())
        m_sceneLoaded = m_scenes.SceneLoaded.Add([this](Engine::Scene& scene) { OnSceneChanged(scene); });
}

void SceneManager::OnSceneChanged(Engine::Scene& scene)
{
    m_scenes.SceneLoaded.Remove(m_sceneLoaded);
    m_sceneLoaded = {};
    std::vector<SceneCallback> callbacks;
    // Emptied before the calls, so a callback that reaches m_sceneCallbacks again cannot disturb
    // this loop.
    callbacks.swap(m_sceneCallbacks);
    for (const SceneCallback& callback : callbacks)
        callback(scene, Engine::LoadSceneMode::Additive);
}

void SceneManager::StartFlag(SceneFaderState flag)
{
    if (!HasFlag(flag))
        Flags::AddFlagsInPlace(m_state, flag);
}

void SceneManager::FinishFlag(SceneFaderState flag)
{
    if (!HasFlag(flag))
        return;
    Flags::RemoveFlagsInPlace(m_state, flag);
    // Taking LoadingScene (2) from 3 leaves 1, Transitioning alone, which permits activation.
    // Taking Transitioning from 1 leaves 0 and permits nothing new.
    if (!m_canActivateNextScene)
        m_canActivateNextScene = m_state == SceneFaderState::Transitioning;
}

bool SceneManager::HasFlag(SceneFaderState flag) const { return Flags::HasAll(m_state, flag); }

Engine::Task<> SceneManager::LoadingRoutine(Engine::LifetimeToken owner, std::string sceneName)
{
    if (HasFlag(SceneFaderState::LoadingScene))
        co_return;
    StartFlag(SceneFaderState::LoadingScene);
    // Still true from an earlier transition, and must be reset or it would permit activation too
    // early.
    m_canActivateNextScene = false;
    m_previousScene = m_currentScene;
    m_currentScene = sceneName;
    Engine::Debug::Log("Start loading dependencies of  " + sceneName);
    if (m_assetBundleManager != nullptr)
    {
        // Comes before the unload below, so a failed preload leaves the previous scene loaded.
        const auto dependencies = m_assetBundleManager->LoadSceneDependencies(sceneName, true);
        co_await dependencies->ExecuteAsync(owner);
        if (dependencies->HasException())
        {
            Engine::Debug::LogError("Error while preloading Scene {0}", sceneName);
            // The failed transition is over: the next request is served.
            m_state = SceneFaderState::Normal;
            // With A loaded and B failing, both names end up as A.
            m_currentScene = m_previousScene;
            std::rethrow_exception(dependencies->Exception());
        }
    }
    Engine::Debug::Log("Finished loading dependencies");
    if (!m_previousScene.empty())
    {
        Engine::Debug::Log("Unloading " + m_previousScene);
        // The scene goes first and its dependencies after it, since it may use them while loaded.
        co_await Engine::WaitFor(m_scenes.UnloadSceneAsync(m_previousScene));
        Engine::Debug::Log("Unloading dependencies of " + m_previousScene);
        if (m_assetBundleManager != nullptr)
            co_await m_assetBundleManager->UnloadSceneDependencies(m_previousScene)->ExecuteAsync(owner);
    }
    Engine::Debug::Log("LoadSceneAsync called");
    const std::shared_ptr<Engine::AsyncOperation> load = m_scenes.LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
    // With activation held back, the load is expected to stop at kReadyProgress, which the next
    // loop polls for.
    load->SetAllowSceneActivation(false);
    while (!load->IsDone())
    {
        if (load->Progress() == Engine::AsyncOperation::kReadyProgress)
        {
            FinishFlag(SceneFaderState::LoadingScene);
            break;
        }
        co_await Engine::NextFrame();
    }
    co_await Engine::EndOfFrame();
    Engine::Debug::Log("Success");
    while (!load->IsDone())
    {
        if (m_canActivateNextScene)
        {
            load->SetAllowSceneActivation(true);
            Engine::Debug::Log("Activating scene");
            break;
        }
        co_await Engine::NextFrame();
    }
    // Activation has only been allowed so far; the scene is looked up once the load is really
    // done.
    while (!load->IsDone())
        co_await Engine::NextFrame();
    if (Engine::Scene* scene = m_scenes.GetScene(sceneName))
    {
        Engine::Debug::Log("SetActiveScene: " + scene->Name());
        m_scenes.SetActiveScene(*scene);
    }
    FinishFlag(SceneFaderState::Transitioning);
}
} // namespace Moltrask::AssetBundleManagement
