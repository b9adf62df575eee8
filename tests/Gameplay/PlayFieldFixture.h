/*
 * Assembles a whole play field, from level text to input surface, and runs it on simulated frames
 * so that tests can tap, let time pass and read what became of each enemy. Taps enter through the
 * application's input queue, fixed steps tick the streamer, and enemy events are recorded with
 * their corner and timeline position. The field also acts as the gameplay host and awarder,
 * counting those calls. Process-wide configuration is set before anything else is built and
 * cleared after everything else is gone.
 */
#pragma once
#include <memory>
#include <string>
#include <functional>
#include <vector>

#include "Gameplay/Core/ClickableArea.h"
#include "Gameplay/Core/EventList.h"
#include "Gameplay/Core/GameplayConfiguration.h"
#include "Gameplay/Core/GameplayController.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayMetrics.h"
#include "Gameplay/Core/GameplayRestarter.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/GameplayUtility.h"
#include "Gameplay/Core/InputSystem.h"
#include "Gameplay/Core/LevelStreamer.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Core/Timeout.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemyRotator.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Enemies/LinearMovement.h"
#include "Gameplay/Enemies/SpiralMovement.h"
#include "Gameplay/Enemies/VfxSystem.h"
#include "Gameplay/Levels/Encounter.h"
#include "Gameplay/Levels/LevelAssembler.h"
#include "Gameplay/Levels/Level.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/ObjectTemplate.h"
#include "Platform/Engine/Random/XorShiftRandom.h"
#include "Platform/Engine/Scene.h"
#include "Support/FrameDriver.h"

namespace TestSupport
{
// Sets the process-wide configuration and metrics as a gameplay scene start does, and clears the
// configuration again when it goes.
class GameplayScope
{
public:
    // Fills the configuration before publishing its address. The address points into this object,
    // so it is valid only while the scope lives, and scopes must not overlap: the first to end
    // clears the pointer for both.
    explicit GameplayScope(float secondsPerInterval, Zarnith::GameplayMode mode = Zarnith::GameplayMode::Normal)
    {
        m_configuration.SetSecondsPerInterval(secondsPerInterval);
        m_configuration.SetGameplayType(Zarnith::GameplayType::Level);
        m_configuration.SetGameplayMode(mode);
        Zarnith::GameplayUtility::SetConfiguration(&m_configuration);
        // These two metrics keep their values when the scope ends; only the configuration pointer
        // is cleared.
        Zarnith::GameplayMetrics::SetEyeRadius(1.25f);
        Zarnith::GameplayMetrics::SetEnemySide(0.75f);
    }
    ~GameplayScope() { Zarnith::GameplayUtility::SetConfiguration(nullptr); }
    // A copy's destructor would clear the configuration while the original still needs it.
    GameplayScope(const GameplayScope&) = delete;
    GameplayScope& operator=(const GameplayScope&) = delete;

private:
    Zarnith::GameplayConfiguration m_configuration;
};

// A level's play field assembled by hand as the gameplay scene composes it, on the real frame loop.
class PlayField : public Zarnith::IGameplayHost, public Zarnith::IGameplayAwarder, private Engine::IFrameListener
{
public:
    struct Outcome
    {
        std::string kind; // "collected", "killed", "removed"
        Zarnith::SpawnLocation corner;
        Zarnith::EnemyType type;
        int index;
        double time; // gameplay position
    };

    // Builds in dependency order: state and timeline first, then the streamer, the pools, the
    // enemy system that uses them, and last the controller and input. Recording handlers are added
    // at the end, so outcomes hold only what happens once the field is complete.
    explicit PlayField(const std::string& levelText, float secondsPerInterval = 0.5f,
                       Zarnith::GameplayMode mode = Zarnith::GameplayMode::Normal, bool survival = false)
        : m_gameplay(secondsPerInterval, mode), m_scene(m_driver.App().GetSceneManager().CreateScene("Gameplay")),
          m_assembler(levelText)
    {
        m_level.SetId(1);
        m_level.SetSecondsPerInterval(secondsPerInterval);
        // Set before the state exists, because CurrentLevel, which the state can reach through
        // this host, answers from it.
        m_survival = survival;
        state = std::make_unique<Zarnith::GameplayState>(this, nullptr);
        timeline = std::make_unique<Zarnith::GameplayEvents>(m_eventList);
        streamer = std::make_unique<Zarnith::LevelStreamer>(*timeline, *state);
        // Registered after the streamer is made, as OnFrameStage dereferences it.
        m_driver.App().AddListener(Engine::FrameStage::FixedStep, *this);

        eye = &m_scene.CreateObject("Eye").AddComponent<Zarnith::Orbix>();
        Engine::Transform* enemiesParent = &m_scene.CreateObject("Enemies").GetTransform();
        Engine::Transform* explosionsParent = &m_scene.CreateObject("Explosions").GetTransform();
        // Runs for each enemy instantiated, not here. It captures this, so the state and random
        // generator it reads must still exist whenever the pool asks for another enemy. Each enemy
        // gets exactly one movement, chosen by the mode given at construction.
        const Engine::ObjectTemplate enemyTemplate("Enemy", [this, mode](Engine::GameObject& object) {
            Zarnith::Enemy& enemy = object.AddComponent<Zarnith::Enemy>();
            Zarnith::EnemyMovement* movement = nullptr;
            if (mode == Zarnith::GameplayMode::Spiral)
                movement = &object.AddComponent<Zarnith::SpiralMovement>();
            else
                movement = &object.AddComponent<Zarnith::LinearMovement>();
            movement->Initialize(*state);
            enemy.SetMovement(movement);
            auto& rotator = object.AddComponent<Zarnith::EnemyRotator>();
            rotator.Initialize(m_random);
            enemy.SetRotator(&rotator);
        });
        // Comes before the spawn and collision pools, which are constructed with a reference to
        // it. Enemies belong to the scene and are lent to their pool, while the event objects are
        // owned by theirs.
        enemyPool = std::make_unique<Zarnith::Enemy::Pool>();
        enemyPool->SetUp(TemplateItems<Zarnith::Enemy>(enemyTemplate, *enemiesParent), {});
        spawnPool = std::make_unique<Zarnith::EnemySpawnEvent::Pool>(*enemyPool);
        spawnPool->SetUp(OwnedItems<Zarnith::EnemySpawnEvent>(), {});
        collisionPool = std::make_unique<Zarnith::EnemyCollisionEvent::Pool>(*enemyPool);
        collisionPool->SetUp(OwnedItems<Zarnith::EnemyCollisionEvent>(), {});
        m_encounterPool.SetUp(OwnedItems<Zarnith::Encounter>(), {});
        enemySystem = std::make_unique<Zarnith::EnemySystem>(m_encounterPool, *spawnPool, *collisionPool, *timeline,
                                                             m_assembler, *eye, *state);
        explosionPool = std::make_unique<Zarnith::Timeout::Pool>();
        explosionPool->SetUp(TemplateItems<Zarnith::Timeout>(
                                 Engine::ObjectTemplate("Explosion",
                                                        [](Engine::GameObject& object) {
                                                            object.AddComponent<Zarnith::Timeout>().SetDuration(0.25f);
                                                        }),
                                 *explosionsParent),
                             {});
        vfx = std::make_unique<Zarnith::VfxSystem>(*enemySystem, *explosionPool);
        // Holds plain pointers, so the timeline, enemy system, eye and state must outlive any
        // restart. A new restartable service has to be added to this list to take part.
        restarter = std::make_unique<Zarnith::GameplayRestarter>(
            std::vector<Zarnith::IRestartable*>{timeline.get(), enemySystem.get(), eye, state.get()});
        // The field is passed twice, once as host and once as awarder, which is how ExitGameplay
        // and AwardGameplay come to be counted.
        controller = std::make_unique<Zarnith::GameplayController>(*eye, *state, *restarter, *enemySystem,
                                                                   this, nullptr, this, nullptr, nullptr);
        Engine::GameObject& surface = m_scene.CreateObject("ClickableArea");
        input = &surface.AddComponent<Zarnith::InputSystem>();
        input->Initialize(*controller, *state);
        surface.AddComponent<Zarnith::ClickableArea>().SetInputSystem(input);
        state->Initialize();

        enemySystem->EnemyCollected.Add([this](Zarnith::Enemy& e) { Record("collected", e); });
        enemySystem->EnemyKilled.Add([this](Zarnith::Enemy& e) { Record("killed", e); });
        enemySystem->EnemyRemoved.Add([this](Zarnith::Enemy& e) { Record("removed", e); });
        enemySystem->EnemiesFinished.Add([this] { finishedTimes.push_back(timeline->Position()); });
        // Room for 4096 outcomes and 16 finish times, so recording up to that many does not regrow
        // the vectors during play.
        outcomes.reserve(4096);
        finishedTimes.reserve(16);
    }

    ~PlayField() override
    {
        state->Dispose();
        // Scene objects go first: their components hold references into the services below.
        m_driver.App().GetSceneManager().UnloadAllNow();
        m_driver.App().RemoveListener(Engine::FrameStage::FixedStep, *this);
    }

    // A finger touching the field, delivered by the frame loop's input stage.
    void Tap()
    {
        // Press and release are queued together before one frame, so a tap also moves time on by
        // that frame.
        m_driver.App().GetInput().QueuePointerDown({540.0f, 960.0f});
        m_driver.App().GetInput().QueuePointerUp({540.0f, 960.0f});
        m_driver.Frame();
    }
    // Frames of the given length, each reading the taps (clock seconds) that happened before it.
    void PlayTaps(const std::vector<double>& taps, double frameSeconds, double until)
    {
        // Taps must be in ascending order, since next only moves forward. A tap goes into the
        // first frame whose end is not before it: with frames of 0.05 from 0, taps at 0.02 and
        // 0.05 reach the first frame and 0.07 the second. The last frame may run past until, and
        // taps after its end are not sent.
        std::size_t next = 0;
        while (m_driver.Clock().Now() < until)
        {
            const double end = m_driver.Clock().Now() + frameSeconds;
            // Only presses are queued, each stamped with its own moment converted from clock
            // seconds to the application's unscaled time, so several taps in one frame keep their
            // distinct times.
            for (; next < taps.size() && taps[next] <= end; ++next)
                m_driver.App().GetInput().QueuePointerDown({540.0f, 960.0f}, 0, m_driver.App().GetTime().UnscaledTimeAt(taps[next]));
            m_driver.Frame(frameSeconds);
            if (afterFrame)
                afterFrame();
        }
    }
    // Called by PlayTaps after each of its frames; Tap, RunFor, Frame and Frames do not call it.
    // Leave it empty for no hook.
    std::function<void()> afterFrame;
    double Now() { return m_driver.Clock().Now(); }
    void RunFor(double seconds) { m_driver.RunFor(seconds); }
    void Frame() { m_driver.Frame(); }
    void Frames(int count) { m_driver.Frames(count); }
    // Frames until the phase is GameOver or the time runs out.
    void RunUntilGameOver(double maximumSeconds)
    {
        // The limit counts from the present clock. Both conditions are tested before each frame,
        // so a finished game runs none, and a timeout returns silently: the caller has to check
        // the phase.
        const double end = m_driver.Clock().Now() + maximumSeconds;
        while (state->Phase() != Zarnith::GameplayPhase::GameOver && m_driver.Clock().Now() < end)
            m_driver.Frame();
    }
    Engine::Application& App() { return m_driver.App(); }
    Engine::Scene& Scene() { return m_scene; }
    void SetSurvival(bool survival) { m_survival = survival; }

    // A null level stands for survival, so SetSurvival changes the answer from the next query on.
    const Zarnith::Level* CurrentLevel() const override { return m_survival ? nullptr : &m_level; }
    void OnGameplayStateCreated(Zarnith::GameplayState&) override { ++createdCount; }
    void OnGameplayStateDestroyed(Zarnith::GameplayState&) override {}
    void ExitGameplay() override { ++exitCount; }
    // Decides from the field's own state, not the argument, and always returns a result, so tests
    // reach the end of a game without real awards.
    Zarnith::GameplayResult AwardGameplay(Zarnith::GameplayState&) override
    {
        ++awardCount;
        return state->IsSurvival() ? Zarnith::GameplayResult::SurvivalLost : Zarnith::GameplayResult::LevelCompleted;
    }

    std::vector<Outcome> outcomes;
    std::vector<double> finishedTimes;
    int createdCount = 0;
    int exitCount = 0;
    int awardCount = 0;

private:
    void Record(const char* kind, Zarnith::Enemy& enemy)
    {
        // Copies the values out, because the enemy is pooled and may be reused for another birth.
        outcomes.push_back(Outcome{kind, CornerOf(enemy), enemy.Type(), enemy.Index(), timeline->Position()});
    }
    // The spawn corner, from the direction the enemy came in on (linear movements keep it).
    Zarnith::SpawnLocation CornerOf(Zarnith::Enemy& enemy)
    {
        // Right adds 1 and bottom adds 2, so x = -2, y = -3 gives 2, BottomLeft. A coordinate of
        // exactly 0 counts as left or top. An enemy on a spiral may have left the quadrant it
        // started in.
        const Engine::Vector3 p = enemy.GetTransform().Position();
        const int right = p.x > 0 ? 1 : 0;
        const int bottom = p.y < 0 ? 2 : 0;
        return static_cast<Zarnith::SpawnLocation>(right | bottom);
    }
    // The container drives the streamer's fixed ticks in a scene; here the frame loop does.
    void OnFrameStage(Engine::FrameStage) override { streamer->FixedTick(); }

    template <class T>
    static Engine::PoolItemFactory<T> OwnedItems()
    {
        // Each call makes a new object that the pool item owns and frees.
        return [] { return Engine::OwnedPoolItem(std::make_unique<T>()); };
    }
    template <class T>
    static Engine::PoolItemFactory<T> TemplateItems(Engine::ObjectTemplate objectTemplate, Engine::Transform& parent)
    {
        // The template is captured by value, so a temporary may be passed in; the parent is
        // captured by reference and must outlive the factory. Items are borrowed because the scene
        // owns the instantiated objects. The template has to add a T, as the result is
        // dereferenced unchecked.
        return [objectTemplate, &parent] {
            return Engine::BorrowedPoolItem(*objectTemplate.Instantiate(parent).GetComponent<T>());
        };
    }

    // Declared first, so the configuration is set before the driver and all services are built and
    // cleared after they are destroyed. The driver must likewise precede m_scene, which is created
    // from it.
    GameplayScope m_gameplay;
    TestSupport::FrameDriver m_driver;
    Engine::Scene& m_scene;
    Zarnith::Level m_level;
    bool m_survival = false;
    Moltrask::EventList m_eventList;
    Zarnith::Encounter::Pool m_encounterPool;
    Zarnith::LevelAssembler m_assembler;
    // A fixed seed makes the rotators draw the same values in each run.
    Engine::XorShiftRandom m_random{7u};

public:
    // These follow the private members so that they are destroyed before them, in reverse order:
    // controller first, state last. The event list and encounter pool therefore outlive the
    // timeline and enemy system that refer to them.
    std::unique_ptr<Zarnith::GameplayState> state;
    std::unique_ptr<Zarnith::GameplayEvents> timeline;
    std::unique_ptr<Zarnith::LevelStreamer> streamer;
    // Owned by the scene, like input below: neither may be used once the scene is unloaded.
    Zarnith::Orbix* eye = nullptr;
    std::unique_ptr<Zarnith::Enemy::Pool> enemyPool;
    std::unique_ptr<Zarnith::EnemySpawnEvent::Pool> spawnPool;
    std::unique_ptr<Zarnith::EnemyCollisionEvent::Pool> collisionPool;
    std::unique_ptr<Zarnith::EnemySystem> enemySystem;
    std::unique_ptr<Zarnith::Timeout::Pool> explosionPool;
    std::unique_ptr<Zarnith::VfxSystem> vfx;
    std::unique_ptr<Zarnith::GameplayRestarter> restarter;
    std::unique_ptr<Zarnith::GameplayController> controller;
    Zarnith::InputSystem* input = nullptr;
};
} // namespace TestSupport
