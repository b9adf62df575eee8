/*
 * Fills the gameplay scene's container from what the scene built and what the parent container
 * offers. InstallBindings first settles whether a level or survival is played, writes that into
 * one configuration and publishes it, then binds the core, the sound, the enemies and the scoring,
 * and last the restart list. The later steps lean on the earlier ones: the enemy template is
 * picked from the published configuration, and the restart list asks whether a practice was bound.
 * A practice or a rewatched run puts its own record and awarder in place.
 */
#include "Scenes/Gameplay/GameplayInstaller.h"

#include <memory>

#include "Audio/DrumSystem.h"
#include "Audio/EffectsSet.h"
#include "Audio/GameplayAudioInstaller.h"
#include "Flow/GameController.h"
#include "Gameplay/Core/EventList.h"
#include "Gameplay/Core/GameplayController.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayMetrics.h"
#include "Gameplay/Core/GameplayRestarter.h"
#include "Gameplay/Core/RunSeed.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/GameplayUtility.h"
#include "Gameplay/Core/LevelStreamer.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Core/PauseController.h"
#include "Gameplay/Core/Timeout.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemyCollisionEvent.h"
#include "Gameplay/Enemies/EnemySpawnEvent.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Enemies/VfxSystem.h"
#include "Gameplay/Levels/Encounter.h"
#include "Gameplay/Levels/Level.h"
#include "Gameplay/Levels/LevelAssembler.h"
#include "Gameplay/Levels/PracticeAssembler.h"
#include "Gameplay/Scoring/TimingMargins.h"
#include "Gameplay/Core/PracticeRun.h"
#include "Gameplay/Levels/SurvivalAssembler.h"
#include "Gameplay/Levels/SurvivalTimeScaler.h"
#include "Gameplay/Scoring/ComboView.h"
#include "Gameplay/Scoring/ComboViewSystem.h"
#include "Gameplay/Scoring/GameplayStats.h"
#include "Gameplay/Scoring/GameplayTracker.h"
#include "Progression/RewardView.h"
#include "Progression/RewatchedRun.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Gameplay/Scoring/ScoreView.h"
#include "Persistence/IStateManager.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/Random/XorShiftRandom.h"
#include "Persistence/PersistenceErrors.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Injection/ResolveException.h"

namespace Zarnith
{
// Keeps plain pointers, so both services must outlive this installer; IsSurvival answers false
// until this has run.
void GameplayInstaller::Initialize(GameController& gameController, Moltrask::Persistence::IStateManager& stateManager)
{
    m_gameController = &gameController;
    m_stateManager = &stateManager;
}

bool GameplayInstaller::IsSurvival() const
{
    return m_gameController != nullptr && m_gameController->Activity() == GameActivity::SurvivalMode;
}

// Two is the least number of digits, not the limit: 12 gives "Level12" and 123 gives "Level123".
std::string GameplayInstaller::LevelResourceName(int levelId) { return Engine::Debug::Format("Level{0:02}", levelId); }

// Clears the shared pointer only while it still points at this installer's own configuration, so
// one published since by another scene stays in place.
GameplayInstaller::~GameplayInstaller()
{
    if (GameplayUtility::Configuration() == &m_gameplayConfiguration)
        GameplayUtility::SetConfiguration(nullptr);
}

void GameplayInstaller::InstallBindings(Engine::Container& c)
{
    // Checked before the first binding, since the pointers are dereferenced further down and the
    // two services are asked of the parent alone.
    if (c.Parent() == nullptr || m_objects.eye == nullptr || m_objects.enemiesParent == nullptr ||
        m_objects.explosionsParent == nullptr || m_objects.comboViewParent == nullptr ||
        m_objects.scoreView == nullptr || m_objects.rewardView == nullptr)
        throw Engine::ResolveException("The gameplay scene needs the \"Game\" scene and its own objects");
    Initialize(c.Parent()->Resolve<GameController>(), c.Parent()->Resolve<Moltrask::Persistence::IStateManager>());
    // Read once and kept: BindAudio and the drum entry in BindRestartables have to agree, or the
    // restart list would name a drum system that was not set up.
    m_audioOn = Preferences::Audio();
    if (m_audioOn && m_objects.sfxContainer == nullptr)
        throw Engine::ResolveException("The gameplay scene plays sound but has no effects parent");

    if (IsSurvival())
    {
        c.Bind<Engine::IFixedTickable, IRestartable, Engine::IDisposable>().To<SurvivalTimeScaler>().NonLazy();
        const auto& survival = c.Resolve<SurvivalAssembler::Settings>();
        // Survival has no level to ask, so its interval comes from the assembler's settings; the
        // mode is fixed to Normal, which makes BindEnemies take the normal enemy template.
        m_gameplayConfiguration.SetSecondsPerInterval(survival.SecondsPerInterval);
        m_gameplayConfiguration.SetGameplayType(GameplayType::Survival);
        m_gameplayConfiguration.SetGameplayMode(GameplayMode::Normal);
    }
    else
    {
        // This check also covers BindEnemies and BindPractice, which use the current level without
        // looking for null again.
        const Level* level = m_gameController->CurrentLevel();
        if (level == nullptr)
            throw Engine::ResolveException("A level is played but the game controller has no current level");
        m_gameplayConfiguration.SetSecondsPerInterval(level->SecondsPerInterval());
        m_gameplayConfiguration.SetGameplayType(GameplayType::Level);
        m_gameplayConfiguration.SetGameplayMode(m_gameController->CurrentGameplayMode());
    }
    m_gameplayConfiguration.SetInputOffset(Preferences::InputOffset());
    m_gameplayConfiguration.SetAudioOffset(Preferences::AudioOffset());
    c.BindInstance(m_gameplayConfiguration);
    // Published before BindEnemies, which reads the mode back through GameplayUtility to choose
    // the enemy template. The pointer is to a member, hence the clean-up in the destructor.
    GameplayUtility::SetConfiguration(&m_gameplayConfiguration);
    GameplayMetrics::SetEyeRadius(1.25f);
    GameplayMetrics::SetEnemySide(0.75f);

    c.Bind<GameplayState>().NonLazy();
    c.Bind<GameplayRestarter>();
    c.Bind<GameplayController>();
    c.BindInstance(*m_objects.eye);
    c.Bind<Moltrask::EventList>();
    c.Bind<GameplayEvents>();
    c.BindInterfacesAndSelfTo<LevelStreamer>();
    if (m_audioOn)
        BindAudio(c);
    BindEnemies(c);
    if (const std::optional<RunRewatch>& rewatch = m_gameController->Rewatching())
        BindRewatch(c, *rewatch);
    c.Bind<GameplayStats, IGameplayStats>().To<GameplayStats>();
    c.Bind<GameplayTracker>().NonLazy();
    c.Bind<TimingMargins>().NonLazy();
    c.BindMemoryPool<Timeout::Pool>().FromTemplate(m_objects.explosion, *m_objects.explosionsParent);
    c.Bind<VfxSystem>().NonLazy();
    c.BindMemoryPool<ComboView::Pool>().WithInitialSize(3).FromTemplate(m_objects.comboView,
                                                                         *m_objects.comboViewParent);
    c.Bind<ComboViewSystem>().NonLazy();
    c.Bind<PauseController>();
    c.BindInstance(*m_objects.rewardView);
    // Comes last because it looks up the practice run that BindEnemies may have bound.
    BindRestartables(c);
}

void GameplayInstaller::BindAudio(Engine::Container& c)
{
    Engine::GameObject& object = m_objects.normalEffects.Instantiate(*m_objects.sfxContainer);
    auto* effects = object.GetComponent<EffectsSet>();
    if (effects == nullptr)
        throw Engine::ResolveException("The gameplay effects template makes no EffectsSet");
    GameplayAudioInstaller(*effects, IsSurvival()).InstallBindings(c);
}

// Chooses who assembles the enemies: survival has its own assembler, a practice gets the level
// text with its request, and an ordinary level run gets the text alone. The pools and systems
// after that are the same for all three.
void GameplayInstaller::BindEnemies(Engine::Container& c)
{
    if (IsSurvival())
    {
        c.Bind<IGameplayAssembler>().To<SurvivalAssembler>();
    }
    else
    {
        std::string text = LoadLevelText(*m_stateManager, m_gameController->CurrentLevel()->Id());
        if (const std::optional<PracticeRequest>& practice = m_gameController->Practice())
            BindPractice(c, std::move(text), *practice);
        else
        {
            // Narrowed to LevelAssembler, so that a bare shared string is not offered to other
            // classes that might ask for one.
            c.BindInstance(std::make_shared<std::string>(std::move(text))).WhenInjectedInto<LevelAssembler>();
            c.Bind<IGameplayAssembler>().To<LevelAssembler>();
        }
    }
    c.BindMemoryPool<Encounter::Pool>();
    const bool spiral = GameplayUtility::Configuration()->GameplayMode() == GameplayMode::Spiral;
    c.BindMemoryPool<Enemy::Pool>().FromTemplate(spiral ? m_objects.spiralEnemy : m_objects.normalEnemy,
                                                 *m_objects.enemiesParent);
    c.BindMemoryPool<EnemySpawnEvent::Pool>();
    c.BindMemoryPool<EnemyCollisionEvent::Pool>();
    c.Bind<EnemySystem>().NonLazy();
    c.Bind<ScoreSystem>().NonLazy();
}

// The part of the level asked for, on the practice's terms, in place of the saved progress and
// the awards of a real run.
void GameplayInstaller::BindPractice(Engine::Container& c, std::string levelText, const PracticeRequest& request)
{
    c.Bind<IGameplayAssembler, PracticeAssembler>().To<PracticeAssembler>().FromInstance(std::make_shared<PracticeAssembler>(
        levelText, request, m_gameController->CurrentLevel()->SecondsPerInterval()));
    // The real record is asked of the parent, as this container is about to answer for that
    // interface with the practice run itself; TryResolve allows for there being none.
    c.Bind<PracticeRun, IProgressRecord, IGameplayAwarder, Engine::IDisposable>().To<PracticeRun>().FromInstance(
        std::make_shared<PracticeRun>(request, c.Parent()->TryResolve<IProgressRecord>()));
}

// The run watched again draws what it drew and changes nothing its first playing has changed.
void GameplayInstaller::BindRewatch(Engine::Container& c, const RunRewatch& rewatch)
{
    c.Bind<IProgressRecord, IGameplayAwarder, IAdTimer>().To<RewatchedRun>().FromInstance(
        std::make_shared<RewatchedRun>(rewatch.bestBefore));
    // RunSeed lives in the parent and heads the restart list, so the seed has to be waiting there
    // before the run starts.
    c.Parent()->Resolve<RunSeed>().SetNext(rewatch.replay.seed);
}

void GameplayInstaller::BindRestartables(Engine::Container& c)
{
    // The run's seed first: everything after it draws from the generator it starts.
    c.Bind<IRestartable>().FromInstance(c.Parent()->Resolve<RunSeed>());
    c.Bind<Engine::IInitializable>().To<GameplayState>();
    c.Bind<IRestartable>().To<ScoreSystem>();
    c.Bind<IRestartable>().FromInstance(*m_objects.scoreView);
    c.Bind<IRestartable>().To<ComboViewSystem>();
    c.Bind<IRestartable>().To<GameplayEvents>();
    if (m_audioOn)
        c.Bind<IRestartable>().To<DrumSystem>();
    c.Bind<IRestartable>().To<EnemySystem>();
    c.Bind<IRestartable>().To<Orbix>();
    if (PracticeRun* practice = c.TryResolve<PracticeRun>())
        c.Bind<IRestartable>().FromInstance(*practice);
    // The state closes the list, so the score, the events and the enemies have had their turn when
    // it restarts.
    c.Bind<IRestartable>().To<GameplayState>();
    c.Bind<Engine::IDisposable>().To<GameplayState>();
}

// For level 7 it asks for the packed "Level07"; a missing or empty text sends it on to the
// persistent text of the same name. Static, so that the replay installer can fetch the same text
// for its recording.
std::string GameplayInstaller::LoadLevelText(Moltrask::Persistence::IStateManager& stateManager, int levelId)
{
    const std::string name = LevelResourceName(levelId);
    std::optional<std::string> text = stateManager.LoadTextResource(name, true);
    if (text && !text->empty())
        return *text;
    // Only a missing file counts as having no text; another failure goes up to the caller.
    try
    {
        return stateManager.LoadPersistentText(name);
    }
    catch (const Moltrask::Persistence::FileNotFoundException&)
    {
        return {};
    }
}
} // namespace Zarnith
