/*
 * Wires the play field through the injection container instead of the fixture, then plays a
 * two-move level to its end. The scene supplies the eye and the parents of the pooled objects, and
 * the container makes the rest. Building, resolving the controller, hooking up the fixed ticks and
 * clicking have to happen in that order, and the teardown at the end undoes the links before the
 * container goes.
 */
#include <gtest/gtest.h>

#include <string>

#include "Gameplay/Core/PauseController.h"
#include "Gameplay/PlayFieldFixture.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Injection/PoolBinder.h"

using namespace Zarnith;

namespace
{
// Drives the container's fixed ticks from the frame loop, as a scene context does.
struct FixedTicks : Engine::IFrameListener
{
    explicit FixedTicks(Engine::Container& container) : m_container(container) {}
    // The stage is ignored because the test registers this listener for FixedStep alone; under
    // further stages the container would tick several times per step.
    void OnFrameStage(Engine::FrameStage) override { m_container.FixedTick(); }
    Engine::Container& m_container;
};
} // namespace

// The play field's classes bind by constructor injection, restart in binding order and play.
TEST(PlayFieldComposition, BindsInAContainerAndPlaysALevel)
{
    // Declared first and so destroyed last: the scene, the container and the listener below all
    // depend on its application.
    TestSupport::FrameDriver driver;
    TestSupport::GameplayScope gameplay(0.5f);
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Gameplay");
    Orbix& eye = scene.CreateObject("Eye").AddComponent<Orbix>();
    Engine::Transform& enemies = scene.CreateObject("Enemies").GetTransform();
    Engine::Transform& explosions = scene.CreateObject("Explosions").GetTransform();
    std::string levelText = "A0 B0\n";

    Engine::Container c;
    c.Bind<GameplayState>().NonLazy();
    c.Bind<GameplayRestarter>();
    c.Bind<GameplayController>();
    c.BindInstance(eye);
    c.Bind<Moltrask::EventList>();
    c.Bind<GameplayEvents>();
    c.BindInterfacesAndSelfTo<LevelStreamer, Engine::IFixedTickable>();
    // Limited to the assembler, so that a plain string is not handed to other classes that ask for
    // one.
    c.BindInstance(levelText).WhenInjectedInto<LevelAssembler>();
    c.Bind<IGameplayAssembler>().To<LevelAssembler>();
    c.BindMemoryPool<Encounter::Pool>();
    c.BindMemoryPool<Enemy::Pool>().FromTemplate(
        Engine::ObjectTemplate("Enemy",
                               [](Engine::GameObject& object) {
                                   Enemy& enemy = object.AddComponent<Enemy>();
                                   enemy.SetMovement(&object.AddComponent<LinearMovement>());
                               }),
        enemies);
    c.BindMemoryPool<EnemySpawnEvent::Pool>();
    c.BindMemoryPool<EnemyCollisionEvent::Pool>();
    c.BindInstance(std::make_shared<EnemySystem::Settings>());
    c.Bind<EnemySystem>().NonLazy();
    c.BindMemoryPool<Timeout::Pool>().FromTemplate(
        Engine::ObjectTemplate("Explosion", [](Engine::GameObject& object) { object.AddComponent<Timeout>(); }), explosions);
    c.Bind<VfxSystem>().NonLazy();
    c.Bind<PauseController>();
    c.Bind<Engine::IInitializable>().To<GameplayState>();
    // The order of these four bindings is the order of the restart, with the state last; the check
    // on restartables.back() below holds it in place.
    c.Bind<IRestartable>().To<GameplayEvents>();
    c.Bind<IRestartable>().To<EnemySystem>();
    c.Bind<IRestartable>().To<Orbix>();
    c.Bind<IRestartable>().To<GameplayState>();
    c.Bind<Engine::IDisposable>().To<GameplayState>();
    c.Build();

    GameplayState& state = c.Resolve<GameplayState>();
    const auto restartables = c.ResolveAll<IRestartable>();
    ASSERT_EQ(restartables.size(), 4u);
    // The cast gives the address of the state's IRestartable part, which can differ from that of
    // the whole object.
    EXPECT_EQ(restartables.back(), static_cast<IRestartable*>(&state));
    GameplayController& controller = c.Resolve<GameplayController>(); // makes the restarter: the first restart
    EXPECT_EQ(state.Phase(), GameplayPhase::Setup);
    // Only the first move's spawn is queued after a restart, although the level has two moves.
    EXPECT_EQ(c.Resolve<GameplayEvents>().Events().Count(), 1);
    EXPECT_FALSE(state.IsLevel()); // no game controller bound: the state plays as survival

    int collected = 0;
    int finished = 0;
    c.Resolve<EnemySystem>().EnemyCollected.Add([&](Enemy&) { ++collected; });
    c.Resolve<EnemySystem>().EnemiesFinished.Add([&] { ++finished; });
    FixedTicks ticks(c);
    driver.App().AddListener(Engine::FrameStage::FixedStep, ticks);
    auto& input = scene.CreateObject("Input").AddComponent<InputSystem>();
    // AddComponent made this object outside the container, so its controller and state are passed
    // by hand.
    input.Initialize(controller, state);
    input.Click(); // orientation 1: open towards A only of the two
    // On 0.5 s beats the bonuses arrive at 4.0 and 4.5 s and the level ends at (2 + 6) * 0.5 + 1 =
    // 5 s, well within the 8 s. The one from B meets the closed side, hence a single collected.
    driver.RunFor(8.0);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(state.Phase(), GameplayPhase::GameOver);

    // The listener is a local that dies before the driver, so it has to be unregistered. The scene
    // goes next, while the controller and state that the input refers to still exist, and the
    // container last.
    driver.App().RemoveListener(Engine::FrameStage::FixedStep, ticks);
    driver.App().GetSceneManager().UnloadAllNow();
    c.Dispose();
}
