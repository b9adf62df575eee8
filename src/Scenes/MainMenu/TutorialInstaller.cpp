/*
 * Creates the tutorial's object while the installer is constructed, before bindings exist, and
 * hands it the popup once the container runs its queued injections; with no TutorialPopup bound,
 * Initialize is not called.
 */
#include "Scenes/MainMenu/TutorialInstaller.h"

#include "Flow/TutorialPopup.h"
#include "Flow/TutorialSystem.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Scene.h"

namespace Zarnith
{
TutorialInstaller::TutorialInstaller(Engine::Scene& scene)
    : m_system(&scene.CreateObject("TutorialSystem").AddComponent<TutorialSystem>())
{
}

void TutorialInstaller::InstallBindings(Engine::Container& c)
{
    c.QueueForInject([system = m_system](Engine::Container& c) {
        if (TutorialPopup* popup = c.TryResolve<TutorialPopup>())
            system->Initialize(*popup);
    });
}
} // namespace Zarnith
