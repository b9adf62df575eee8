#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Injection/Installer.h"

namespace Engine
{
class Scene;

// The composition root of a scene, on its root object. When its scene has loaded it runs its
// installers into the scene's container, builds it, and drives the container's tickables from the
// frame loop (Tick, FixedStep and LateUpdate stages); when the scene unloads it disposes the
// container.
//
// The parent container: one given with SetParentContainer, else the container of the scene context
// of the loaded scene "Game", which thereby holds the game-wide services; the context of "Game"
// itself has no parent. The parent is looked up when the context runs, so "Game" must have
// finished loading before the scenes that lean on it.
class SceneContext : public Component, private IFrameListener
{
public:
    static constexpr std::string_view kGameSceneName = "Game";

    SceneContext() = default;
    ~SceneContext() override;

    Container& GetContainer() { return m_container; }

    // Installers run in the order added; the context does not own those given by reference.
    void AddInstaller(IInstaller& installer);
    void AddInstaller(std::unique_ptr<IInstaller> installer);
    void SetParentContainer(Container& parent);

    // Installs and builds now; runs by itself when the scene has loaded. Hand-built scenes
    // (tests, tools) call it after making their objects.
    void Run();
    bool HasRun() const { return m_hasRun; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFrameStage(FrameStage stage) override;
    void OnSceneLoaded(Scene& scene);
    Container* FindParent() const;
    void Unhook();

    Container m_container;
    std::vector<IInstaller*> m_installers;
    std::vector<std::unique_ptr<IInstaller>> m_ownedInstallers;
    Container* m_explicitParent = nullptr;
    Application* m_application = nullptr;
    EventToken m_sceneLoaded;
    bool m_hasRun = false;
    bool m_hooked = false;
};
} // namespace Engine
