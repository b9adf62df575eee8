#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Scene.h"

namespace Engine
{
// The progress of a load or unload; it completes during a later frame.
class AsyncOperation
{
public:
    // A load that is ready but held back reports exactly this until activation is allowed.
    static constexpr float kReadyProgress = 0.9f;

    bool IsDone() const { return m_done; }
    float Progress() const { return m_done ? 1.0f : (m_ready ? kReadyProgress : 0.0f); }
    const std::string& Error() const { return m_error; }
    // False holds a scene load back once it is ready, until it is set true again.
    bool AllowSceneActivation() const { return m_allowActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }
    Event<> Completed;

protected:
    // Finishing belongs to whatever runs the operation: the scene manager, a bundle loader.
    void MarkReady() { m_ready = true; }
    void Finish(std::string error = {});

private:
    friend class SceneManager;

    bool m_done = false;
    bool m_ready = false;
    bool m_allowActivation = true;
    std::string m_error;
};

// Single replaces every loaded scene by the new one; additive adds it beside them.
enum class LoadSceneMode
{
    Single,
    Additive
};

using SceneBuilder = std::function<void(Scene&)>;

// Scenes are named builders; loading is additive and completes on the next frame, unloading too.
class SceneManager
{
public:
    SceneManager() = default;
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(const std::string& name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const { return m_builders.contains(name); }
    std::vector<std::string> RegisteredNames() const
    {
        std::vector<std::string> names;
        for (const auto& [name, builder] : m_builders)
            names.push_back(name);
        return names;
    }

    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    Scene* GetScene(const std::string& name) const;
    bool IsLoaded(const std::string& name) const { return GetScene(name) != nullptr; }
    std::vector<Scene*> LoadedScenes() const;
    // The scene set active, else the first loaded one: where objects made outside any scene
    // builder go.
    Scene* ActiveScene() const;
    // False when the scene is not loaded.
    bool SetActiveScene(Scene& scene);

    // An empty scene created at once, for code that builds objects by hand (tests, tools).
    Scene& CreateScene(const std::string& name);

    Event<Scene&> SceneLoaded;
    Event<Scene&> SceneUnloaded;

    // Called by the frame loop: completes the loads and unloads requested before this frame.
    void ProcessPending();
    void UnloadAllNow();
    void PurgeDestroyed();

private:
    struct Request
    {
        bool load;
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        LoadSceneMode mode = LoadSceneMode::Additive;
    };

    void Load(const Request& request);
    void Unload(const Request& request);

    std::map<std::string, SceneBuilder> m_builders;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::vector<Request> m_pending;
    Scene* m_activeScene = nullptr;
};
} // namespace Engine
