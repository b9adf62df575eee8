#include "Scenes/LevelEditor/LevelEditorInstaller.h"

#include "Audio/AudioSettings.h"
#include "Audio/EffectsSet.h"
#include "DeveloperTools/LevelEditorController.h"
#include "Flow/PlayerLevelLauncher.h"
#include "Persistence/LevelLibrary.h"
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
        c.Resolve<AudioSettings>().Populate(effects, *scene, [&clips](std::string_view name) { return clips.Get(name); });
        controller->SetDrum(effects.IntervalSfx());
        controller->Initialize(c.Resolve<PlayerLevelLauncher>(), c.Resolve<LevelLibrary>(), {});
    });
}
} // namespace Zarnith
