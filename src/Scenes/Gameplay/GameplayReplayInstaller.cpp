/*
 * Ties the recorder and, when there is one, the input script to a run of the play field.
 * InstallBindings settles which script plays, binds it for disposal, and queues the wiring for the
 * inject step, which resolves services that other installers bind. From then on the recorder
 * listens to the input system, and a script drives that same system in the player's place.
 */
#include "Scenes/Gameplay/GameplayReplayInstaller.h"

#include "Flow/GameController.h"
#include "Gameplay/Core/GameplayConfiguration.h"
#include "Gameplay/Core/IContinueOffer.h"
#include "Scenes/Gameplay/GameplayInstaller.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/InputSystem.h"
#include "Gameplay/Core/PauseController.h"
#include "Gameplay/Core/RunSeed.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Scoring/GameplayStats.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Gameplay/Levels/Level.h"
#include "Persistence/IStateManager.h"
#include "Platform/Ads/VideoAds.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Injection/Container.h"
#include "Replays/InputScript.h"
#include "Replays/ReplayRecorder.h"
#include "Replays/ReplaySession.h"

namespace Zarnith
{
void GameplayReplayInstaller::InstallBindings(Engine::Container& c)
{
    c.Bind<ReplayRecorder>().NonLazy();
    // A run watched again plays its own input; it is recorded only to be compared, never kept.
    const std::optional<RunRewatch>& rewatch = c.Resolve<GameController>().Rewatching();
    // A rewatched run's script replaces the one given to the constructor, so this must happen
    // before the pointer is copied into the queued step.
    if (rewatch)
        m_playback = InputScript::Of(rewatch->replay);
    if (m_playback)
        c.Bind<Engine::IDisposable>().FromInstance(*m_playback);
    // Holds the input system's address and its own share of the script, and takes the rewatch as a
    // bare flag, so nothing in it points back at this installer.
    c.QueueForInject([input = &m_input, playback = m_playback, rewatching = rewatch.has_value()](Engine::Container& c) {
        c.Resolve<ReplayRecorder>().ListenTo(*input);
        if (rewatching)
            c.Resolve<ReplayRecorder>().KeepNothing();
        const Level* level = c.Resolve<GameController>().CurrentLevel();
        if (c.Resolve<GameplayConfiguration>().GameplayType() == GameplayType::Level && level != nullptr)
            c.Resolve<ReplayRecorder>().SetLevel(ReplayRecorder::LevelSource{
                level->Id(),
                GameplayInstaller::LoadLevelText(c.Resolve<Moltrask::Persistence::IStateManager>(), level->Id()),
                level->SecondsPerInterval()});
        // The script's offset replaces the one GameplayInstaller took from the preferences, and
        // does so before the script is attached.
        if (playback && playback->InputOffset())
            c.Resolve<GameplayConfiguration>().SetInputOffset(*playback->InputOffset());
        if (playback)
        {
            // The viewer watches: the run is the script's taps alone.
            input->FollowScript();
            playback->Attach(Engine::Application::Current(), c.Resolve<GameplayState>(), c.Resolve<PauseController>(),
                             c.Resolve<IContinueOffer>(), c.Resolve<Ads::VideoAds>());
        }
    });
}
} // namespace Zarnith
