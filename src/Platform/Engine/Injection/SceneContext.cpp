/*
 * Runs a scene's installers into its container, builds it and forwards frame stages to it until
 * the component is destroyed. Awake subscribes to the scene-loaded event, the event leads to Run,
 * and Run hooks the frame stages once the container is built. A flag set by Run closes the setup
 * phase: adding installers, changing the parent or running again then throws.
 */
#include "Platform/Engine/Injection/SceneContext.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

namespace Engine
{
namespace
{
// Run and Unhook both loop over this list, so what is added is also removed; a stage added here
// needs a case in OnFrameStage as well.
constexpr FrameStage kHookedStages[] = {FrameStage::FixedStep, FrameStage::Tick, FrameStage::LateUpdate};
}

SceneContext::~SceneContext() { Unhook(); }

void SceneContext::AddInstaller(IInstaller& installer)
{
    if (m_hasRun)
        throw ResolveException("Installers must be added before the scene context runs");
    m_installers.push_back(&installer);
}

void SceneContext::AddInstaller(std::unique_ptr<IInstaller> installer)
{
    // Registering comes first because it throws once the context has run; ownership is stored only
    // for an accepted installer.
    AddInstaller(*installer);
    m_ownedInstallers.push_back(std::move(installer));
}

void SceneContext::SetParentContainer(Container& parent)
{
    if (m_hasRun)
        throw ResolveException("The parent container must be set before the scene context runs");
    m_explicitParent = &parent;
}

void SceneContext::Awake()
{
    // With no current application the context receives no load event and no frame stages, and Run
    // has to be called by hand.
    m_application = Application::TryCurrent();
    if (m_application)
        m_sceneLoaded = m_application->GetSceneManager().SceneLoaded.Add([this](Scene& scene) { OnSceneLoaded(scene); });
}

void SceneContext::OnSceneLoaded(Scene& scene)
{
    // The event reports other scenes too, and the context may already have been run by hand.
    if (m_hasRun || &scene != &GetGameObject().GetScene())
        return;
    // A broken installer must not take the frame loop down with it.
    Application::Guard([this] { Run(); });
}

Container* SceneContext::FindParent() const
{
    if (m_explicitParent)
        return m_explicitParent;
    const Scene& own = GetGameObject().GetScene();
    if (!m_application || own.Name() == kGameSceneName)
        return nullptr;
    Scene* game = m_application->GetSceneManager().GetScene(std::string(kGameSceneName));
    if (!game)
        return nullptr;
    SceneContext* context = game->FindComponent<SceneContext>(true);
    return context ? &context->GetContainer() : nullptr;
}

void SceneContext::Run()
{
    if (m_hasRun)
        throw ResolveException("The scene context has already run");
    // Set before the installers run, so one that tries to add another installer gets an exception
    // instead of changing the list during the loop.
    m_hasRun = true;
    m_container.SetParent(FindParent());
    for (IInstaller* installer : m_installers)
        installer->InstallBindings(m_container);
    m_container.Build();
    if (m_application)
    {
        // Hooked only after Build has succeeded, so no tick reaches a container that is half set
        // up.
        for (FrameStage stage : kHookedStages)
            m_application->AddListener(stage, *this);
        m_hooked = true;
    }
}

void SceneContext::OnFrameStage(FrameStage stage)
{
    switch (stage)
    {
    case FrameStage::FixedStep:
        m_container.FixedTick();
        break;
    case FrameStage::Tick:
        m_container.Tick();
        break;
    case FrameStage::LateUpdate:
        m_container.LateTick();
        break;
    default:
        break;
    }
}

void SceneContext::Unhook()
{
    if (!m_application)
        return;
    if (m_hooked)
        for (FrameStage stage : kHookedStages)
            m_application->RemoveListener(stage, *this);
    m_hooked = false;
    m_application->GetSceneManager().SceneLoaded.Remove(m_sceneLoaded);
    // Clearing the pointer makes a second call do nothing, which matters because both OnDestroy
    // and the destructor call this.
    m_application = nullptr;
}

void SceneContext::OnDestroy()
{
    // Listeners go first, so no frame stage can reach the container once it is disposed.
    Unhook();
    m_container.Dispose();
}
} // namespace Engine
