/*
 * Binds the objects that give a gameplay scene its sound, adding the survival music only when the
 * scene is a survival one.
 */
#include "Audio/GameplayAudioInstaller.h"
#include "Audio/DrumSystem.h"
#include "Audio/EffectsSet.h"
#include "Audio/MusicSystem.h"
#include "Audio/PlaySfxEvent.h"
#include "Audio/AudioManager.h"
#include "Audio/IPlaylistPlayer.h"
#include "Audio/SurvivalBgmSystem.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/PauseController.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Platform/Engine/Injection/Container.h"

namespace Zarnith
{
void GameplayAudioInstaller::InstallBindings(Engine::Container& container)
{
    container.BindInstance(m_effects);
    // MusicSystem subscribes in its constructor and is called by nobody directly, so it has to be
    // created eagerly.
    container.Bind<MusicSystem>().NonLazy();
    // DrumSystem takes this pool in its constructor and draws its strokes from it.
    container.BindMemoryPool<PlaySfxEvent::Pool>();
    container.Bind<DrumSystem>().NonLazy();
    if (m_isSurvival)
        container.Bind<SurvivalBgmSystem>().NonLazy();
}
} // namespace Zarnith
