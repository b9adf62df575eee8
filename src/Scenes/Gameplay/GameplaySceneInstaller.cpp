/*
 * Wires the gameplay scene's components to the services of its container. Two components are bound
 * at once, while the rest of the work waits in a queued callback that resolves the services and
 * hands them over one component after another. That callback keeps an order: views come before the
 * controller, the count-in before the screens that take it, and the game-over popup before the
 * Watch button is attached to it. Lambdas subscribed on the way hold raw references and pointers,
 * so what they point to must live as long as the buttons and events that call them.
 */
#include "Scenes/Gameplay/GameplaySceneInstaller.h"

#include "Effects/EyeSkinChanger.h"
#include "Flow/GameController.h"
#include "Flow/GameOverPopup.h"
#include "Flow/IErrorsShower.h"
#include "Flow/IUnlockedSkinsShower.h"
#include "Flow/InfoScreen.h"
#include "Flow/LoseScreen.h"
#include "Flow/PauseMenu.h"
#include "Flow/PlayerLevelLauncher.h"
#include "Services/QueuedActions.h"
#include "Gameplay/Core/PhaseExecutor.h"
#include "Gameplay/Core/PracticeRun.h"
#include "Platform/Ads/VideoAds.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Services/ICompulsoryAdSystem.h"
#include "Gameplay/Core/ClickableArea.h"
#include "Gameplay/Core/EventList.h"
#include "Gameplay/Core/GameplayController.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/InputSystem.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Core/PauseController.h"
#include "Gameplay/Core/ResumeCountIn.h"
#include "Gameplay/Core/GameplayConfiguration.h"
#include "Audio/EffectsSet.h"
#include "Gameplay/Core/PhaseDependent.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Progression/RewardView.h"
#include "Gameplay/Scoring/ComboViewSystem.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Gameplay/Scoring/ScoreView.h"
#include "Persistence/SaveController.h"
#include "Progression/SkinDatabase.h"
#include "Platform/Engine/Injection/Container.h"
#include "Progression/SkinResolver.h"
#include "Replays/ReplayRecorder.h"
#include "Scenes/Gameplay/AutoplayBot.h"
#include "Scenes/Gameplay/BackKeyPause.h"
#include "Scenes/Gameplay/RestartKey.h"
#include "Scenes/Gameplay/MarginHistogram.h"
#include "Scenes/Gameplay/PracticeEntryFlash.h"
#include "Gameplay/Scoring/TimingMargins.h"
#include "Scenes/Gameplay/CountInView.h"
#include "Scenes/Gameplay/DeathHold.h"
#include "Scenes/Gameplay/BonusLossMarks.h"
#include "Scenes/Gameplay/NextLevelOffer.h"
#include "Gameplay/Levels/Level.h"
#include "Scenes/Gameplay/InterruptionPause.h"
#include "Scenes/Gameplay/RunSummary.h"
#include "Scenes/Gameplay/RunTitle.h"

namespace Zarnith
{
// A run of the player's own is watched again in a field built anew; a practice (its replay is not
// the level's) is not.
void GameplaySceneInstaller::BindWatch(Engine::Container& c, const Components& components)
{
    // A scene built without a Watch button has nothing to set up here.
    if (components.watch == nullptr)
        return;
    GameController& game = c.Resolve<GameController>();
    // Both this lookup and the next may come back null, with opposite effects below: no recorder
    // rules watching out, while no level launcher leaves it allowed.
    auto* recorder = c.TryResolve<ReplayRecorder>();
    // A level maker's test play goes back to the editor when its field closes: it is not watched here.
    const auto* maker = c.TryResolve<PlayerLevelLauncher>();
    const bool watchable = recorder != nullptr && c.TryResolve<PracticeRun>() == nullptr &&
                           (maker == nullptr || !maker->IsTestPlaying());
    // Set for both outcomes and ahead of the early return, so a field that cannot be watched hides
    // the button instead of leaving it as the scene built it.
    components.watch->GetGameObject().SetActive(watchable);
    if (!watchable)
        return;
    if (game.Rewatching())
        components.gameOverPopup->ShowAsRewatched();
    // The recording and the earlier best are read when Watch is pressed, not while the scene is
    // being wired, so they cover the run as it stands at that moment. In a field that is itself a
    // rewatch, the RunRewatch already held by the game is passed on again, and neither value is
    // taken from the replayed field.
    components.gameOverPopup->SetWatch(*components.watch, [&game, recorder, summary = components.runSummary] {
        // Watched again and again, it is the run the player played.
        game.WatchAgain(game.Rewatching() ? *game.Rewatching() : RunRewatch{recorder->Current(), summary->BestBefore()});
    });
}

void GameplaySceneInstaller::InstallBindings(Engine::Container& c)
{
    // These two are bound right away rather than in the callback, which makes them available to
    // anything resolved before it runs. Both pointers are dereferenced here, so they must be set
    // before the installer is used.
    c.Bind<IContinueOffer>().FromInstance(*m_components.loseScreen);
    c.BindInstance(*m_components.deathHold);
    // Captures a copy of the component pointers instead of the installer, so the callback does not
    // need the installer to be alive. Inside, the container is the callback's own parameter, which
    // hides the outer one of the same name.
    c.QueueForInject([components = m_components](Engine::Container& c) {
        // The views first: making the controller restarts the field, and they restart with it.
        components.scoreView->Initialize(c.Resolve<ScoreSystem>());
        components.rewardView->Initialize(c.Resolve<SaveController>(), c.Resolve<SkinDatabase>());
        GameplayController& controller = c.Resolve<GameplayController>();
        GameplayState& state = c.Resolve<GameplayState>();
        components.input->Initialize(controller, state);
        // The area is given the input system only after that has its controller and state, so a
        // click passed on from here finds both in place.
        components.clickableArea->SetInputSystem(components.input);
        for (EyeSkinChanger* changer : components.skinChangers)
            changer->Initialize(c.Resolve<SkinResolver>(), c.Resolve<SaveController>());
        for (PhaseDependent* dependent : components.phaseDependents)
            dependent->Initialize(state);
        // Set up ahead of its view and the information screen, which both receive the count-in
        // just below.
        components.countIn->Initialize(state, c.Resolve<PauseController>(), c.Resolve<GameplayConfiguration>());
        components.countInView->Initialize(*components.countIn, c.TryResolve<EffectsSet>());
        components.infoScreen->Initialize(c.Resolve<PauseController>(), components.countIn);
        // A run watched again pauses where its player paused, as a watched replay does.
        if (components.interruptionPause != nullptr && !c.Resolve<GameController>().Rewatching())
            components.interruptionPause->Initialize(state, *components.infoScreen);
        // Unlike the interruption pause above, the back key stays wired while a run is watched
        // again.
        components.backKeyPause->Initialize(state, *components.infoScreen);
        components.musicToggle->OnClick.Add([&controller] { controller.ToggleMusicWithSfx(); });
        components.deathHold->Initialize(state, c.Resolve<GameplayEvents>(), c.Resolve<EnemySystem>(),
                                         *components.input);
        components.bonusLoss->Initialize(c.Resolve<ScoreSystem>(), c.Resolve<EnemySystem>(), state);
        c.Resolve<ComboViewSystem>().LeaveLossesToTheirPlace();
        for (PhaseExecutor* executor : components.phaseExecutors)
            executor->Initialize(state);
        // The two showers are optional, and the popup is handed null for one that is not bound.
        // The services fetched with Resolve are ones this scene relies on being there.
        components.gameOverPopup->Initialize(c.TryResolve<IUnlockedSkinsShower>(), c.TryResolve<IErrorsShower>(),
                                             c.Resolve<QueuedActions>(), state, controller,
                                             c.Resolve<ICompulsoryAdSystem>());
        components.restartKey->Initialize(state, controller, *components.gameOverPopup);
        components.marginHistogram->Initialize(state, c.Resolve<TimingMargins>());
        // Receives null when no PracticeRun is bound, the same test BindWatch uses to tell a
        // practice from other runs.
        components.practiceFlash->Initialize(c.TryResolve<PracticeRun>());
        components.runSummary->Initialize(state, c.Resolve<EnemySystem>(), c.Resolve<IProgressRecord>());
        // Comes after the popup and the summary are initialised, since it calls the popup at once
        // and keeps the summary to read at the click.
        BindWatch(c, components);
        components.nextLevel->Initialize(state, c.Resolve<GameController>(), c.Resolve<std::vector<Level>>(),
                                         *components.gameOverPopup);
        components.loseScreen->Initialize(controller, state, c.Resolve<Ads::VideoAds>());
        // A continue drops the player back into the run as a lost focus does: three beats first.
        // It starts and ends on the replay's microseconds, so a recording plays it again exactly.
        components.loseScreen->ContinueGranted.Add([info = components.infoScreen] { info->CountIn(); });
        // The count-in's moments go through the recorder's OnGrid only when a recorder is bound;
        // otherwise no grid is set here. The lambda keeps the bare pointer, so the recorder must
        // stay valid for as long as the count-in may ask.
        if (auto* recorder = c.TryResolve<ReplayRecorder>())
            components.countIn->SetMomentGrid([recorder](double unscaled) { return recorder->OnGrid(unscaled); });
        components.pauseMenu->Initialize(state, *components.infoScreen, controller, c.Resolve<GameController>(),
                                         c.Resolve<Engine::SceneManager>());
        components.title->Initialize(c.Resolve<GameController>(), c.Resolve<SaveController>());
        // A run watched again plays its own taps: the bot only watches too.
        if (components.bot != nullptr && !c.Resolve<GameController>().Rewatching())
            components.bot->Initialize(c.Resolve<GameplayEvents>(), c.Resolve<Moltrask::EventList>(),
                                       c.Resolve<EnemySystem>(), c.Resolve<Orbix>(), state);
    });
}
} // namespace Zarnith
