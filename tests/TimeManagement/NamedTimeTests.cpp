/*
 * Tests clocks that take their rate from a master clock, and the lookup of clocks by name or
 * index. The fixture builds a driven application, a RealTime and a GameTime on top of it; tests
 * hang their own slaves below the game clock and count announcements with ChangeCounter. GameTime
 * writes to the engine's global time scale, so several checks read the result there. The registry
 * and the name list are reached through static calls while one lives, and the last tests build
 * them through TimeInstaller.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Common/InvalidOperationException.h"
#include "Persistence/JsonSerializer.h"
#include "Persistence/JsonStateManager.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Time.h"
#include "Support/FrameDriver.h"
#include "TimeManagement/GameTime.h"
#include "TimeManagement/RealTime.h"
#include "TimeManagement/SlaveTime.h"
#include "TimeManagement/TimeBender.h"
#include "TimeManagement/TimeInstaller.h"
#include "TimeManagement/TimeNames.h"
#include "TimeManagement/Times.h"

using namespace Moltrask::TimeManagement;

namespace
{
// The smallest concrete slave: a scale and a master from the inherited constructor, plus a name.
class TestSlave final : public SlaveTime
{
public:
    static constexpr std::string_view kFullName = "Tests.TestSlave";
    using SlaveTime::SlaveTime;
    std::string_view FullName() const override { return kFullName; }
};

struct ChangeCounter
{
    // The handler keeps a pointer to this counter, so the counter must not be moved or copied
    // while the clock can still announce.
    explicit ChangeCounter(IObservableTime& clock) { clock.TimeScaleChanged().Add([this] { ++count; }); }
    int count = 0;
};

class NamedTimes : public ::testing::Test
{
protected:
    // Declared first, so the application has run its first frame before the clocks are built, and
    // it is destroyed after them.
    TestSupport::FrameDriver driver;
    RealTime real;
    GameTime game{real};
};
} // namespace

TEST_F(NamedTimes, SlaveScalesMultiplyDownAChainAndOnlyRealChangesAreAnnounced)
{
    // The game clock runs at 1, so half runs at 0.5 and slave at 2 * 0.5 = 1.
    TestSlave half(0.5f, &game);
    TestSlave slave(2.0f, &half);
    ChangeCounter changes(slave);
    EXPECT_FLOAT_EQ(slave.AbsoluteTimeScale(), 1.0f);

    // The scale it already has: nothing changes, so nothing is announced.
    slave.SetTimeScale(2.0f);
    EXPECT_EQ(changes.count, 0);

    half.SetTimeScale(0.0f); // passed down through the chain
    EXPECT_EQ(changes.count, 1);
    EXPECT_FLOAT_EQ(slave.AbsoluteTimeScale(), 0.0f);

    // Its absolute scale is 0 * 1 = 0, and slave stays at 2 * 0 = 0 under it, just as it was under
    // half.
    TestSlave sameRate(0.0f, &game);
    slave.SetMaster(&sameRate); // the same absolute scale: nothing to announce
    EXPECT_EQ(changes.count, 1);
    // Without a master the stopped chain no longer holds it at 0, which is a change.
    slave.SetMaster(nullptr);
    EXPECT_EQ(changes.count, 2);
}

TEST_F(NamedTimes, SlaveStopsListeningWhenItsMasterChangesOrItIsGone)
{
    TestSlave master(1.0f, &game);
    {
        TestSlave slave(1.0f, &master);
        TestSlave other(1.0f, &game);
        slave.SetMaster(&other);
        EXPECT_EQ(master.TimeScaleChanged().Count(), 0u);
        // Back to the first master, so that the count after the block tests the destructor's own
        // unsubscribing. It also takes slave off other, which is destroyed first.
        slave.SetMaster(&master);
    }
    EXPECT_EQ(master.TimeScaleChanged().Count(), 0u);
    master.SetTimeScale(3.0f); // would reach a freed slave if it still listened
}

TEST_F(NamedTimes, AMasterCycleIsRefused)
{
    TestSlave a(1.0f, &game);
    TestSlave b(1.0f, &a);
    TestSlave c(1.0f, &b);
    // The chain is game, a, b, c; putting a under c would close a loop, and an absolute scale
    // multiplied up the chain would have no end.
    EXPECT_THROW(a.SetMaster(&c), Moltrask::InvalidOperationException);
    EXPECT_THROW(a.SetMaster(&a), Moltrask::InvalidOperationException);
    // A refused master must leave the old one in place.
    EXPECT_EQ(a.Master(), &game);
}

TEST_F(NamedTimes, SlaveCountsItsOwnTimeAtItsScale)
{
    TestSlave slave(2.0f, &game);
    slave.Initialize();
    // The clocks are ticked by hand: one frame of 0.1 s at scale 2 adds 0.2 s, and one fixed tick
    // adds twice the engine's fixed step.
    driver.Frame(0.1);
    slave.Tick();
    slave.FixedTick();
    EXPECT_NEAR(slave.Time(), 0.2f, 1e-5f);
    EXPECT_NEAR(slave.FixedTime(), 2.0f * Engine::Time::FixedDeltaTime(), 1e-6f);
}

TEST_F(NamedTimes, GameTimeFollowsTheGlobalScaleAndAnnouncesOnlyItsOwnChanges)
{
    ChangeCounter changes(game);
    // Written as whatever the engine has now, so the check does not depend on the scale being 1.
    game.SetTimeScale(Engine::Time::TimeScale());
    EXPECT_EQ(changes.count, 0);
    game.SetTimeScale(0.5f);
    EXPECT_EQ(changes.count, 1);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
    Engine::Time::SetTimeScale(2.0f); // survival's speed-up is read, not announced
    EXPECT_EQ(changes.count, 1);
    // The clock reads the global scale anew, so it sees the 2 although it announced nothing.
    EXPECT_FLOAT_EQ(game.AbsoluteTimeScale(), 2.0f);
    EXPECT_FLOAT_EQ(game.FixedDeltaTime(), Engine::Time::FixedDeltaTime() * 2.0f);
    // Caught by hand because the message is compared too, which EXPECT_THROW cannot do; FAIL()
    // covers the case where nothing is thrown.
    try
    {
        game.SetMaster(&real);
        FAIL();
    }
    catch (const Moltrask::InvalidOperationException& e)
    {
        EXPECT_STREQ(e.what(), "Cannot change master of GameTime");
    }
}

TEST_F(NamedTimes, RealTimeRefusesAFixedStepThatWouldNeverEnd)
{
    const float step = real.FixedDeltaTime();
    Engine::LogCapture log;
    // NaN is listed apart from zero and negative steps because each ordered comparison with it is
    // false, so a plain "step <= 0" check would let it through.
    for (float bad : {0.0f, -0.01f, std::numeric_limits<float>::quiet_NaN()})
        real.SetFixedDeltaTime(bad);
    EXPECT_FLOAT_EQ(real.FixedDeltaTime(), step);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
    // A good value must still be taken after the refusals.
    real.SetFixedDeltaTime(0.01f);
    EXPECT_FLOAT_EQ(real.FixedDeltaTime(), 0.01f);
}

TEST_F(NamedTimes, RegistryIsSingleWhileItLivesAndFindsClocksByFullName)
{
    {
        Times times({&real, &game});
        // The refused registry holds only the real clock; that the game clock is still found below
        // shows it did not take the first one's place.
        EXPECT_THROW(Times({&real}), Moltrask::InvalidOperationException);
        EXPECT_EQ(Times::GetObservableTime("Moltrask.TimeManagement.RealTime"), &real);
        // RealTime can be watched but not bent, so the bendable lookup gives null for a name that
        // is registered.
        EXPECT_EQ(Times::GetBendableTime("Moltrask.TimeManagement.RealTime"), nullptr);
        EXPECT_EQ(Times::GetBendableTime("Moltrask.TimeManagement.GameTime"), &game);
        EXPECT_EQ(times["Nope"], nullptr);
    }
    Times again({&real}); // the first registry gave up its place
    EXPECT_EQ(Times::Instance(), &again);
    EXPECT_THROW(Times({&real, &real}), Moltrask::InvalidOperationException);
}

TEST_F(NamedTimes, NamesAddOnceAndAnIndexOutsideTheListNamesNoClock)
{
    TimeNames names;
    EXPECT_TRUE(names.Add<GameTime>());
    EXPECT_FALSE(names.Add<GameTime>());
    // Index 0 stands for no clock and the added names start at 1. With one name, 2 is already past
    // the end.
    EXPECT_EQ(TimeNames::GetName(0), "null");
    EXPECT_EQ(TimeNames::GetName(1), GameTime::kFullName);
    EXPECT_EQ(TimeNames::GetName(2), "null");
    EXPECT_EQ(TimeNames::GetName(-5), "null");
}

TEST_F(NamedTimes, BenderResolvesLazilyAndLogsEveryAccessWhileNothingFits)
{
    Times times({&real, &game});
    TimeNames names;
    // The order of adding sets the indexes used below: 1 is the real clock, 2 the game clock.
    names.Add<RealTime>();
    names.Add<GameTime>();
    Engine::LogCapture log;
    TimeBender onReal(1); // real time cannot be bent
    // Reading logs one error and gives 0, and the write after it logs the second. The total of 2
    // also shows that building the bender logs nothing.
    EXPECT_EQ(onReal.TimeScale(), 0.0f);
    onReal.SetTimeScale(2.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "TimeConsumer has an invalid TargetTime: m_timeNameIndex = 1; Name = Moltrask.TimeManagement.RealTime"));

    TimeBender onGame(2);
    ChangeCounter changes(onGame); // subscribes through to the clock
    onGame.SetTimeScale(0.25f);
    EXPECT_EQ(changes.count, 1);
    // The write went from the bender through GameTime to the engine's global scale.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.25f);
    EXPECT_EQ(onGame.Master(), &real);
}

TEST(TimeInstallerTest, BuildsTheRegistryAndReadsTheShippedNames)
{
    TestSupport::FrameDriver driver;
    Engine::Container c;
    Moltrask::Persistence::JsonSerializer serializer;
    // The factory holds serializer by reference, so serializer must be alive whenever the
    // container builds the state manager.
    c.Bind<Moltrask::Persistence::IStateManager>().FromFactory(
        [&serializer](Engine::Container&) { return std::make_shared<Moltrask::Persistence::JsonStateManager>(serializer); });
    TimeInstaller().InstallBindings(c);
    c.Build();
    // Pointers are compared: the registry must hold the very clocks the container hands out. The
    // shipped list has to name the real clock first and the game clock second.
    EXPECT_EQ(Times::GetObservableTime(TimeNames::GetName(1)), &c.Resolve<RealTime>());
    EXPECT_EQ(Times::GetBendableTime(TimeNames::GetName(2)), &c.Resolve<GameTime>());
    c.Dispose();
    // Disposing the container must free both static places, or the next registry in this process
    // would be refused.
    EXPECT_EQ(Times::Instance(), nullptr);
    EXPECT_EQ(TimeNames::Instance(), nullptr);
}

TEST(TimeInstallerTest, AMissingNameListIsAnError)
{
    Moltrask::Persistence::JsonStateManager stateManager;
    Engine::LogCapture log;
    try
    {
        // Called directly, without a container, so the exception can only come from loading the
        // list.
        TimeInstaller::LoadTimeNames(stateManager, "NoSuchTimeNames.json");
        FAIL() << "loaded names that do not exist";
    }
    catch (const Moltrask::InvalidOperationException& e)
    {
        EXPECT_STREQ(e.what(), "TimeNames resource not found.");
    }
}
