/*
 * Prepares the editor when the container injects: creates the sound effects in the scene, then
 * gives the controller its drum, launcher, library and sharing. Nothing is bound here, so what it
 * resolves must be bound by others. Sharing is passed as a function, left empty when the service
 * is not available.
 */
#include "Scenes/LevelEditor/LevelEditorInstaller.h"

#include "Audio/AudioSettings.h"
#include "Audio/EffectsSet.h"
#include "DeveloperTools/LevelEditorController.h"
#include "Flow/PlayerLevelLauncher.h"
#include "Persistence/LevelLibrary.h"
#include "Services/LevelSharing.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/ClipLibrary.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Scene.h"

namespace Zarnith
{
void LevelEditorInstaller::InstallBindings(Engine::Container& container)
{
    container.QueueForInject([scene = &m_scene, controller = &m_controller](Engine::Container& c) {
        EffectsSet& effects = scene->CreateObject("EditorEffects").AddComponent<EffectsSet>();
        Engine::ClipLibrary& clips = Engine::Application::Current().GetService<Engine::ClipLibrary>();
        // The set is filled before the drum is taken from it on the next line.
        c.Resolve<AudioSettings>().Populate(effects, *scene, [&clips](std::string_view name) { return clips.Get(name); });
        controller->SetDrum(effects.IntervalSfx());
        LevelSharing& sharing = c.Resolve<LevelSharing>();
        LevelEditorController::Share share;
        // The function keeps a reference to the service, so the service must outlive the
        // controller's use of it.
        if (sharing.Available())
            share = [&sharing](const LevelFile& level, LevelEditorController::ShareResult done) {
                sharing.Publish(level, std::move(done));
            };
        controller->Initialize(c.Resolve<PlayerLevelLauncher>(), c.Resolve<LevelLibrary>(), std::move(share));
    });
}
} // namespace Zarnith
