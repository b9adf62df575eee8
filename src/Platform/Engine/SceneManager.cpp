/*
 * Queues scene loads and unloads and carries them out when ProcessPending is called.
 * LoadSceneAsync and UnloadSceneAsync only record a request and hand back its operation, so a
 * wrong name surfaces later through the operation's error. Load runs the registered builder on a
 * scene that is already in m_scenes, while Unload takes the scene out of that list before
 * destroying its objects. m_activeScene is a plain pointer to one of the listed scenes and is
 * cleared when that scene leaves.
 */
#include "Platform/Engine/SceneManager.h"

#include <algorithm>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"

namespace Engine
{
// The state is set before Completed is raised, so a listener already reads IsDone() as true and
// sees the final Error(), which is empty on success.
void AsyncOperation::Finish(std::string error)
{
    m_done = true;
    m_error = std::move(error);
    Completed.Raise();
}

SceneManager::~SceneManager() { UnloadAllNow(); }

void SceneManager::Register(const std::string& name, SceneBuilder builder) { m_builders[name] = std::move(builder); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    auto operation = std::make_shared<AsyncOperation>();
    m_pending.push_back({true, name, operation, mode});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name)
{
    auto operation = std::make_shared<AsyncOperation>();
    m_pending.push_back({false, name, operation});
    return operation;
}

Scene* SceneManager::GetScene(const std::string& name) const
{
    for (const auto& scene : m_scenes)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const
{
    std::vector<Scene*> scenes;
    for (const auto& scene : m_scenes)
        scenes.push_back(scene.get());
    return scenes;
}

Scene* SceneManager::ActiveScene() const
{
    if (m_activeScene != nullptr)
        return m_activeScene;
    return m_scenes.empty() ? nullptr : m_scenes.front().get();
}

bool SceneManager::SetActiveScene(Scene& scene)
{
    // Compared by address, because CreateScene allows several scenes with one name.
    const auto found = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (found == m_scenes.end())
        return false;
    m_activeScene = &scene;
    return true;
}

// Runs no builder and raises no SceneLoaded. The reference survives growth of m_scenes, which
// holds pointers.
Scene& SceneManager::CreateScene(const std::string& name)
{
    m_scenes.push_back(std::make_unique<Scene>(name));
    return *m_scenes.back();
}

void SceneManager::ProcessPending()
{
    if (m_pending.empty())
        return;
    // Requests made while these complete wait for the next frame.
    std::vector<Request> requests;
    requests.swap(m_pending);
    for (Request& request : requests)
    {
        if (request.load && !request.operation->AllowSceneActivation())
        {
            // Ready, held back until the caller allows activation.
            request.operation->MarkReady();
            // The request is tried again on the next call and does not hold up those behind it.
            // The move empties request.operation, so MarkReady has to come first.
            m_pending.push_back(std::move(request));
        }
        else if (request.load)
            Load(request);
        else
            Unload(request);
    }
}

void SceneManager::Load(const Request& request)
{
    // Looked up before anything is unloaded, so an unknown name leaves the current scenes in place
    // even with Single.
    const auto builder = m_builders.find(request.name);
    if (builder == m_builders.end())
    {
        Debug::LogError("Scene '{0}' couldn't be loaded because it has not been registered", request.name);
        request.operation->Finish("not registered");
        return;
    }
    // Single replaces whatever is loaded, a scene of the same name too (built afresh).
    if (request.mode == LoadSceneMode::Single)
    {
        // Each unload gets an operation of its own, since sharing request.operation would finish
        // the load before it began.
        while (!m_scenes.empty())
            Unload({false, m_scenes.back()->Name(), std::make_shared<AsyncOperation>()});
    }
    else if (IsLoaded(request.name))
    {
        Debug::LogError("Scene '{0}' is already loaded", request.name);
        request.operation->Finish("already loaded");
        return;
    }
    Scene& scene = CreateScene(request.name);
    try
    {
        builder->second(scene);
    }
    catch (const std::exception& exception)
    {
        const std::string what = exception.what();
        Debug::LogError("Scene '{0}' could not be built: {1}", request.name, what);
        // Never loaded, so never unloaded either: its objects simply go.
        const auto found = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& s) { return s.get() == &scene; });
        // Taken out of the list before teardown, so an OnDestroy that looks up scenes no longer
        // finds this one. The search goes by address, since the builder may have added scenes
        // behind it.
        std::unique_ptr<Scene> failed = std::move(*found);
        m_scenes.erase(found);
        if (m_activeScene == failed.get())
            m_activeScene = nullptr;
        failed->DestroyAllNow();
        request.operation->Finish(what);
        SceneFailed.Raise(request.name, what);
        return;
    }
    SceneLoaded.Raise(scene);
    request.operation->Finish();
}

void SceneManager::Unload(const Request& request)
{
    const auto found = std::find_if(m_scenes.begin(), m_scenes.end(),
                                    [&](const auto& scene) { return scene->Name() == request.name; });
    if (found == m_scenes.end())
    {
        Debug::LogError("Scene '{0}' cannot be unloaded because it is not loaded", request.name);
        request.operation->Finish("not loaded");
        return;
    }
    std::unique_ptr<Scene> scene = std::move(*found);
    m_scenes.erase(found);
    if (m_activeScene == scene.get())
        m_activeScene = nullptr;
    // The local pointer keeps the scene alive through SceneUnloaded, whose listeners receive it
    // after its objects were torn down.
    scene->DestroyAllNow();
    SceneUnloaded.Raise(*scene);
    request.operation->Finish();
}

// Raises no SceneUnloaded and leaves pending requests queued.
void SceneManager::UnloadAllNow()
{
    // Last loaded first: later scenes lean on the services of earlier ones.
    while (!m_scenes.empty())
    {
        std::unique_ptr<Scene> scene = std::move(m_scenes.back());
        m_scenes.pop_back();
        if (m_activeScene == scene.get())
            m_activeScene = nullptr;
        scene->DestroyAllNow();
    }
}

void SceneManager::PurgeDestroyed()
{
    // Indexed, because an OnDestroy may call CreateScene, which can reallocate m_scenes.
    for (std::size_t i = 0; i < m_scenes.size(); ++i)
        m_scenes[i]->PurgeDestroyed();
}
} // namespace Engine
