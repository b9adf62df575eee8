/*
 * Exercises the dependency container with small classes whose constructors and lifecycle methods
 * append to a shared trace, so that orders of creation, initialisation and disposal can be
 * compared as lists of strings. Bindings are declared first; Build then makes the eager objects,
 * runs the queued injections and calls Initialize, while Resolve makes lazy objects on demand.
 * Other tests cover parent containers, bindings reserved for one consumer, and the messages of
 * failing lookups.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Scene.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
// Shared by the tests and filled by constructors too, so a test has to clear it before comparing;
// entries of an earlier test in the same process would otherwise still be there.
std::vector<std::string> s_trace;

class IRestartable
{
public:
    virtual ~IRestartable() = default;
    virtual void Restart() = 0;
};

class IScore
{
public:
    virtual ~IScore() = default;
    virtual int Points() const = 0;
};

struct Settings
{
    int bonus = 0;
};

class Clock
{
public:
    Clock() { s_trace.push_back("Clock"); }
};

// Serves two interfaces with one object. The IRestartable part need not have the same address as
// the object itself, which is why the tests cast to the interface before they compare pointers.
class Score : public IScore, public IRestartable
{
public:
    explicit Score(Clock& clock) : m_clock(&clock) { s_trace.push_back("Score"); }
    int Points() const override { return 7; }
    void Restart() override { s_trace.push_back("Score.Restart"); }
    Clock* m_clock;
};

// Needs a Score, which in turn needs a Clock, so making one Board makes a chain of three. It
// copies the bonus out of the settings and keeps no pointer to them.
class Board : public IRestartable, public IInitializable, public IDisposable, public ITickable
{
public:
    Board(Score& score, const Settings& settings) : m_score(&score), m_bonus(settings.bonus) { s_trace.push_back("Board"); }
    void Restart() override { s_trace.push_back("Board.Restart"); }
    void Initialize() override { s_trace.push_back("Board.Initialize"); }
    void Dispose() override { s_trace.push_back("Board.Dispose"); }
    // Counts instead of tracing, because pushing a string could allocate and the tick test expects
    // no allocations.
    void Tick() override { ++ticks; }
    Score* m_score;
    int m_bonus;
    int ticks = 0;
};

class Named
{
public:
    explicit Named(const std::string& name) : m_name(name) {}
    std::string m_name;
};

class Other
{
public:
    explicit Other(const std::string& name) : m_name(name) {}
    std::string m_name;
};

// The name goes in front of each entry, so several trackers can be told apart in one trace: "a"
// gives "a.Initialize".
class Tracker : public IInitializable, public IDisposable
{
public:
    explicit Tracker(std::string name) : m_name(std::move(name)) {}
    void Initialize() override { s_trace.push_back(m_name + ".Initialize"); }
    void Dispose() override { s_trace.push_back(m_name + ".Dispose"); }
    std::string m_name;
};

// Optional and list dependencies, the way a restarter takes every restartable.
class Restarter
{
public:
    // The parameter types decide how a missing binding is treated: a vector collects the bindings
    // of its interface and may be empty, and a pointer becomes null. A reference, as in Score's
    // constructor, has to resolve or the container throws.
    Restarter(std::vector<IRestartable*> all, IScore* score, const Settings* settings)
        : m_all(std::move(all)), m_score(score), m_settings(settings)
    {
    }
    std::vector<IRestartable*> m_all;
    IScore* m_score;
    const Settings* m_settings;
};

class Eye : public Component, public IRestartable
{
public:
    void Restart() override { ++restarts; }
    int restarts = 0;
};

// Egg and Chicken each need the other in their constructor, so neither can be made first. The
// forward declaration lets Egg name Chicken before it is defined.
class Chicken;
class Egg
{
public:
    explicit Egg(Chicken&) {}
};
class Chicken
{
public:
    explicit Chicken(Egg&) {}
};
} // namespace

TEST(Container, SingleIsSharedByEveryContractOfItsClass)
{
    Container c;
    c.Bind<Clock>();
    c.Bind<Score>();
    c.Bind<IScore>().To<Score>();
    c.Bind<IRestartable>().To<Score>();
    // The class and the interfaces bound with To<Score>() all lead to this one object; a separate
    // Score for each binding would break the pointer comparisons below.
    Score& score = c.Resolve<Score>();
    EXPECT_EQ(&c.Resolve<IScore>(), static_cast<IScore*>(&score));
    EXPECT_EQ(c.ResolveAll<IRestartable>().front(), static_cast<IRestartable*>(&score));
    EXPECT_EQ(score.m_clock, &c.Resolve<Clock>());
    EXPECT_EQ(c.Resolve<IScore>().Points(), 7);
}

TEST(Container, SceneObjectsAreBoundAsInstancesOrMadeFromATemplate)
{
    TestSupport::FrameDriver driver;
    Scene& scene = driver.App().GetSceneManager().CreateScene("Play");
    Eye& eye = scene.CreateObject("Eye").AddComponent<Eye>();
    GameObject& effects = scene.CreateObject("Effects");
    Container c;
    c.BindInstance(eye);
    c.Bind<IRestartable>().To<Eye>(); // shares the instance
    EXPECT_EQ(&c.Resolve<Eye>(), &eye);
    c.Resolve<IRestartable>().Restart();
    EXPECT_EQ(eye.restarts, 1);

    // Components are never made with new; they come from a template under a parent.
    Container made;
    made.Bind<Eye>().FromNewObject(ObjectTemplate("Eye", [](GameObject& o) { o.AddComponent<Eye>(); }), effects.GetTransform());
    Eye& fresh = made.Resolve<Eye>();
    EXPECT_EQ(&fresh.GetTransform().Parent()->GetGameObject(), &effects);
    Container wrong;
    wrong.Bind<Eye>();
    // The plain binding itself is accepted; the failure comes only when the component is asked
    // for.
    EXPECT_THROW(wrong.Resolve<Eye>(), ResolveException);
}

TEST(Container, EagerObjectsAreMadeAtBuildInBindingOrderAndLazyOnesOnDemand)
{
    s_trace.clear();
    Container c;
    c.BindInstance(std::make_shared<Settings>(Settings{5}));
    c.Bind<Board>().NonLazy();
    c.Bind<Clock>().NonLazy();
    c.Bind<Score>();
    // Binding alone makes nothing, not even for NonLazy; the trace stays empty until Build.
    EXPECT_TRUE(s_trace.empty());
    c.Build();
    // Board needs Score, which needs Clock: dependencies first, then the next eager binding.
    EXPECT_EQ(s_trace, (std::vector<std::string>{"Clock", "Score", "Board"}));
    EXPECT_EQ(c.Resolve<Board>().m_bonus, 5);
}

TEST(Container, ListsFollowBindingOrderWhateverTheCreationOrder)
{
    s_trace.clear();
    Container c;
    c.BindInstance(std::make_shared<Settings>());
    c.Bind<Clock>();
    c.Bind<Board>().NonLazy();
    c.Bind<Score>();
    // The order of these two lines gives the order of the list. That Board's own binding stands
    // before Score's does not matter.
    c.Bind<IRestartable>().To<Score>();
    c.Bind<IRestartable>().To<Board>();
    c.Build();
    // Drops the entries the constructors left during Build, so that only the Restart calls are
    // compared.
    s_trace.clear();
    for (IRestartable* restartable : c.ResolveAll<IRestartable>())
        restartable->Restart();
    EXPECT_EQ(s_trace, (std::vector<std::string>{"Score.Restart", "Board.Restart"}));
}

TEST(Container, ConstructorsReceiveListsAndOptionalDependencies)
{
    s_trace.clear();
    Container c;
    c.Bind<Clock>();
    // Binds Score under its own class and both interfaces at once, which makes it the first
    // IRestartable; Board's binding below is the second.
    c.BindInterfacesAndSelfTo<Score, IScore, IRestartable>();
    c.BindInstance(std::make_shared<Settings>());
    // Board has no binding under its own class here; To<Board>() is enough for the container to
    // make one from Score and Settings.
    c.Bind<IRestartable>().To<Board>();
    c.Bind<Restarter>();
    Restarter& restarter = c.Resolve<Restarter>();
    ASSERT_EQ(restarter.m_all.size(), 2u);
    for (IRestartable* restartable : restarter.m_all)
        restartable->Restart();
    // Build is not called: resolving Restarter makes the list's members in order, with Clock first
    // because Score needs it. The two Restart entries come from the loop.
    EXPECT_EQ(s_trace, (std::vector<std::string>{"Clock", "Score", "Board", "Score.Restart", "Board.Restart"}));
    EXPECT_EQ(restarter.m_score, &c.Resolve<IScore>());
    EXPECT_EQ(restarter.m_settings, &c.Resolve<Settings>());

    // With nothing but Restarter bound, resolving still works: the list comes out empty and the
    // score pointer null.
    Container bare;
    bare.Bind<Restarter>();
    EXPECT_TRUE(bare.Resolve<Restarter>().m_all.empty());
    EXPECT_EQ(bare.Resolve<Restarter>().m_score, nullptr);
}

TEST(Container, InterfacesAndSelfCoverTheLifecycleContractsAndTheNamedOnes)
{
    s_trace.clear();
    Container c;
    c.BindInstance(std::make_shared<Settings>());
    c.Bind<Clock>();
    c.Bind<Score>();
    // Only IRestartable is named, yet Board gets its Initialize, Tick and Dispose calls below, so
    // the lifecycle interfaces are picked up from the class itself.
    c.BindInterfacesAndSelfTo<Board, IRestartable>();
    c.Build();
    Board& board = c.Resolve<Board>();
    EXPECT_EQ(&c.Resolve<IRestartable>(), static_cast<IRestartable*>(&board));
    EXPECT_EQ(s_trace.back(), "Board.Initialize");
    // Counting starts after Build, which leaves out the cost of making the objects and measures
    // just the two Tick calls.
    TestSupport::AllocationScope allocations;
    c.Tick();
    c.Tick();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(board.ticks, 2);
    c.Dispose();
    EXPECT_EQ(s_trace.back(), "Board.Dispose");

    Container interfacesOnly;
    // BindInterfacesTo leaves out the class itself: Tracker cannot be resolved, while its
    // IInitializable can.
    interfacesOnly.BindInterfacesTo<Tracker>().FromFactory([](Container&) { return std::make_shared<Tracker>("t"); });
    EXPECT_EQ(interfacesOnly.TryResolve<Tracker>(), nullptr);
    EXPECT_NE(interfacesOnly.TryResolve<IInitializable>(), nullptr);
}

TEST(Container, InitializeRunsInBindingOrderAndDisposeInReverse)
{
    s_trace.clear();
    {
        Container c;
        // One binding under two interfaces shares one object, so "a" is initialised once and
        // disposed once. The factory here returns a unique_ptr, where others return a shared_ptr;
        // both are accepted.
        c.Bind<IInitializable, IDisposable>().To<Tracker>().FromFactory([](Container&) { return std::make_unique<Tracker>("a"); });
        c.Bind<IInitializable, IDisposable>().To<Tracker>().FromInstance(std::make_shared<Tracker>("b"));
        c.Build();
        EXPECT_EQ(s_trace, (std::vector<std::string>{"a.Initialize", "b.Initialize"}));
        s_trace.clear();
    } // the destructor disposes
    EXPECT_EQ(s_trace, (std::vector<std::string>{"b.Dispose", "a.Dispose"}));
}

TEST(Container, DisposeSkipsWhatWasNeverMade)
{
    s_trace.clear();
    Container c;
    c.Bind<IDisposable>().To<Tracker>().FromFactory([](Container&) { return std::make_shared<Tracker>("lazy"); });
    // The factory has not run yet, so there is no Tracker, and Dispose does not make one merely to
    // dispose it.
    c.Dispose();
    EXPECT_TRUE(s_trace.empty());
    // Once disposed, the container refuses even a binding that it holds and never used.
    EXPECT_THROW(c.Resolve<IDisposable>(), ResolveException);
}

TEST(Container, ParentServesWhatTheChildLacksAndTheChildShadowsIt)
{
    Container game;
    game.BindInstance(std::make_shared<std::string>("game"));
    game.Bind<Clock>();
    Container scene(&game);
    // Named is bound in the child and its string only in the parent: the child makes the object
    // and looks upwards for what it lacks.
    scene.Bind<Named>();
    EXPECT_EQ(scene.Resolve<Named>().m_name, "game");
    EXPECT_EQ(&scene.Resolve<Clock>(), &game.Resolve<Clock>());
    // Lookups go from child to parent only, so the game container does not see what its child
    // binds.
    EXPECT_EQ(game.TryResolve<Named>(), nullptr);

    Container level(&game);
    // The child's string is found first and ends the search. The parent's does not count as a
    // second match, as two strings in one container would.
    level.BindInstance(std::make_shared<std::string>("level"));
    level.Bind<Named>();
    EXPECT_EQ(level.Resolve<Named>().m_name, "level");
}

TEST(Container, ConsumerOnlyBindingsAreSeenByTheirConsumerAlone)
{
    Container c;
    // Reserved for what Named's constructor takes. A direct TryResolve has no consumer and finds
    // nothing, and Other, which also needs a string, cannot be made.
    c.BindInstance(std::make_shared<std::string>("level text")).WhenInjectedInto<Named>();
    c.Bind<Named>();
    c.Bind<Other>();
    EXPECT_EQ(c.Resolve<Named>().m_name, "level text");
    EXPECT_EQ(c.TryResolve<std::string>(), nullptr);
    EXPECT_THROW(c.Resolve<Other>(), ResolveException);

    // A consumer's own binding wins over a general one; factories resolve as their class too.
    Container both;
    both.BindInstance(std::make_shared<std::string>("general"));
    both.BindInstance(std::make_shared<std::string>("special")).WhenInjectedInto<Other>();
    // Inside the factory the consumer is Other, so the lookup gives "special" and the result is
    // "special!", while Named still gets "general".
    both.Bind<Other>().FromFactory([](Container& c) { return std::make_shared<Other>(c.Resolve<std::string>() + "!"); });
    both.Bind<Named>();
    EXPECT_EQ(both.Resolve<Other>().m_name, "special!");
    EXPECT_EQ(both.Resolve<Named>().m_name, "general");

    // The consumer is still known when the lookup falls back to the parent.
    Container parent;
    parent.BindInstance(std::make_shared<std::string>("from parent")).WhenInjectedInto<Named>();
    Container child(&parent);
    child.Bind<Named>();
    EXPECT_EQ(child.Resolve<Named>().m_name, "from parent");
}

TEST(Container, BrokenBindingsFailWithAClearMessage)
{
    // Turns a ResolveException into its text, and a call that went through into "no exception", so
    // a missing throw shows up as a readable mismatch. Other exception types pass through and fail
    // the test.
    auto messageOf = [](auto&& call) {
        try
        {
            call();
        }
        catch (const ResolveException& exception)
        {
            return std::string(exception.what());
        }
        return std::string("no exception");
    };
    Container missing;
    missing.Bind<Score>();
    EXPECT_EQ(messageOf([&] { missing.Resolve<Score>(); }),
              "Unable to resolve (anonymous namespace)::Clock while making (anonymous namespace)::Score: nothing is bound to it");

    Container ambiguous;
    ambiguous.BindInstance(std::make_shared<std::string>("a"));
    ambiguous.BindInstance(std::make_shared<std::string>("b"));
    // Only the beginning of the type's name is compared, because the full name of std::string
    // differs between standard libraries.
    EXPECT_NE(messageOf([&] { ambiguous.Resolve<std::string>(); }).find("Found 2 bindings for std::"), std::string::npos);
    // Two matches are an error for a single Resolve but an ordinary list of two for ResolveAll.
    EXPECT_EQ(ambiguous.ResolveAll<std::string>().size(), 2u);

    Container circular;
    circular.Bind<Egg>();
    circular.Bind<Chicken>();
    EXPECT_EQ(messageOf([&] { circular.Resolve<Egg>(); }),
              "Circular dependency: (anonymous namespace)::Egg -> (anonymous namespace)::Chicken -> (anonymous namespace)::Egg");

    Container noTarget;
    // An interface bound without a target is accepted at first; the missing target is reported
    // when something asks for it, through ResolveAll as well as Resolve.
    noTarget.Bind<IScore>();
    noTarget.Bind<IScore, IRestartable>();
    EXPECT_EQ(messageOf([&] { noTarget.ResolveAll<IScore>(); }),
              "Nothing serves (anonymous namespace)::IScore: bind it To<T>(), FromInstance or FromFactory");
    EXPECT_EQ(messageOf([&] { noTarget.Resolve<IRestartable>(); }),
              "Nothing serves (anonymous namespace)::IRestartable: bind it To<T>(), FromInstance or FromFactory");

    Container built;
    // Building closes the container to new bindings, even when it is empty.
    built.Build();
    EXPECT_NE(messageOf([&] { built.Bind<Clock>(); }).find("after the container is built"), std::string::npos);

    Container twice;
    twice.Bind<Clock>().FromFactory([](Container&) { return std::make_shared<Clock>(); });
    // The clash is reported while the second binding is being declared; no Resolve is needed to
    // bring it out.
    EXPECT_NE(messageOf([&] { twice.Bind<Clock>().FromFactory([](Container&) { return std::make_shared<Clock>(); }); })
                  .find("already bound as a single"),
              std::string::npos);
}

TEST(Container, QueuedInjectionsRunAfterEagerObjectsAndBeforeInitialize)
{
    s_trace.clear();
    Container c;
    c.Bind<Clock>().NonLazy();
    c.Bind<IInitializable>().FromInstance(std::make_shared<Tracker>("t"));
    // Although it is queued after the Tracker was bound, the callback runs before that Tracker's
    // Initialize, so injected objects are ready by then.
    c.QueueForInject([](Container& c) {
        c.Resolve<Clock>();
        s_trace.push_back("inject");
    });
    c.BindInstance(std::make_shared<std::string>("for the label")).WhenInjectedInto<Named>();
    std::string seen;
    // The type argument makes Named the consumer of whatever the callback resolves. It therefore
    // receives the string reserved for Named, although no Named is ever made here.
    c.QueueForInject<Named>([&seen](Container& c) { seen = c.Resolve<std::string>(); });
    c.Build();
    EXPECT_EQ(s_trace, (std::vector<std::string>{"Clock", "inject", "t.Initialize"}));
    EXPECT_EQ(seen, "for the label");
    EXPECT_EQ(c.TryResolve<std::string>(), nullptr);
}
