/*
 * Checks the order in which timed events run, first on a bare event list and then on the gameplay
 * timeline that moves a clock over such a list. A helper makes named events that write to a trace
 * when they run or are cancelled, so a test can compare the whole sequence at once. The list tests
 * choose the position to consume up to themselves; in the last test frames move the clock, and
 * phase and time scale decide whether it advances.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Gameplay/Core/CallbackEvent.h"
#include "Gameplay/Core/EventList.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/PlayFieldFixture.h"

using namespace Zarnith;

namespace
{
// Named callback events that write their name into a shared trace when they run or are cancelled.
struct Timeline
{
    // The events are owned here and the list is only given a reference. Each has its own
    // allocation, so its address holds when the vector grows. The callbacks capture this, so a
    // Timeline must stay where it was built.
    CallbackEvent& Make(const std::string& name, double position)
    {
        auto& event = *events.emplace_back(std::make_unique<CallbackEvent>());
        event.SetName(name);
        event.SetPosition(position);
        event.SetAction([this, name] { trace.push_back(name); });
        event.Canceled.Add([this](Moltrask::IEvent& e) { trace.push_back("cancel " + e.Name()); });
        return event;
    }
    std::vector<std::string> Order() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < list.Count(); ++i)
            names.push_back(list.At(i)->Name());
        return names;
    }

    Moltrask::EventList list;
    std::vector<std::unique_ptr<CallbackEvent>> events;
    std::vector<std::string> trace;
};
} // namespace

TEST(EventList, InsertionOrderAmongEqualTimes)
{
    Timeline t;
    for (const char* name : {"A", "B", "C"})
        t.list.AddEvent(t.Make(name, 1.0f));
    // Equal times do not keep the order of adding. It is the order a binary search gives when it
    // inserts in front of the first equal event it hits: with C, B, A the middle one is B, so D
    // goes between C and B.
    EXPECT_EQ(t.Order(), (std::vector<std::string>{"C", "B", "A"}));
    t.list.AddEvent(t.Make("D", 1.0f));
    EXPECT_EQ(t.Order(), (std::vector<std::string>{"C", "D", "B", "A"}));
    t.list.AddEvent(t.Make("early", 0.5f));
    t.list.AddEvent(t.Make("late", 2.0f));
    EXPECT_EQ(t.Order(), (std::vector<std::string>{"early", "C", "D", "B", "A", "late"}));

    EXPECT_EQ(t.list.ConsumeUpTo(1.0f), 5); // an event exactly at the position runs
    EXPECT_EQ(t.trace, (std::vector<std::string>{"early", "C", "D", "B", "A"}));
    EXPECT_EQ(t.list.GetFirst()->Name(), "late");
}

// A long level: each consumed event is taken off in constant time while later ones are added.
TEST(EventList, ALongTimelineStaysInOrderAndCostsLinearTime)
{
    Timeline t;
    constexpr int kEvents = 200000;
    t.events.reserve(kEvents);
    // Fills positions 0 to 99999 before the clock starts, so the time measured covers only taking
    // and adding with a long list behind.
    for (int i = 0; i < kEvents / 2; ++i)
        t.list.AddEvent(t.Make("e", i));
    const auto begin = std::chrono::steady_clock::now();
    double last = -1.0;
    bool ordered = true;
    // Order is gathered in one flag and checked once at the end. The start value of -1 lies below
    // the first position, 0.
    t.list.EventConsumed.Add([&](Moltrask::IEvent& event) {
        ordered = ordered && event.Position() >= last;
        last = event.Position();
    });
    for (int i = 0; i < kEvents / 2; ++i)
    {
        // One event in at the far end and one out at the front, so the list is back at 100000
        // events after each round.
        t.list.AddEvent(t.Make("e", kEvents / 2 + i));
        EXPECT_EQ(t.list.ConsumeUpTo(i), 1);
    }
    EXPECT_EQ(t.list.Count(), kEvents / 2);
    EXPECT_EQ(t.list.GetFirst()->Position(), kEvents / 2);
    // Position 199998.5 lies just before the last event, at 199999, so the lookup has to reach the
    // very end.
    EXPECT_EQ(t.list.GetNext(kEvents - 1.5)->Position(), kEvents - 1);
    EXPECT_TRUE(ordered);
    // Shifting the rest at each take was about 10^10 pointer moves here (over ten seconds); linear
    // takes well under one, under the sanitizers too.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), 5.0);
}

TEST(EventList, EventsAddedDuringAPass)
{
    Timeline t;
    CallbackEvent& sameTime = t.Make("same", 1.0f);
    CallbackEvent& earlier = t.Make("earlier", 0.5f);
    CallbackEvent& later = t.Make("later", 1.5f);
    CallbackEvent& first = t.Make("first", 1.0f);
    // Replaces the action set by Make, so it has to write its own name to the trace.
    first.SetAction([&] {
        t.trace.push_back("first");
        t.list.AddEvent(later);
        t.list.AddEvent(sameTime);
        t.list.AddEvent(earlier);
    });
    int consumed = 0;
    t.list.EventConsumed.Add([&](Moltrask::IEvent&) { ++consumed; });
    t.list.AddEvent(first);
    EXPECT_EQ(t.list.ConsumeUpTo(1.2f), 3);
    EXPECT_EQ(consumed, 3);
    EXPECT_EQ(t.trace, (std::vector<std::string>{"first", "earlier", "same"}));
    EXPECT_EQ(t.Order(), std::vector<std::string>{"later"});
}

TEST(EventList, CancellationAndLookup)
{
    Timeline t;
    EXPECT_EQ(t.list.ConsumeUpTo(10.0f), 0);
    EXPECT_EQ(t.list.GetNext(0.0f), nullptr);
    for (auto [name, position] : {std::pair{"a", 1.0f}, {"b", 2.0f}, {"c", 3.0f}, {"d", 4.0f}})
        t.list.AddEvent(t.Make(name, position));
    // The lookup gives the first event at or after the position: 2.0 finds b itself, 2.5 goes on
    // to c, and 4.5 is past the last.
    EXPECT_EQ(t.list.GetNext(2.0f)->Name(), "b");
    EXPECT_EQ(t.list.GetNext(2.5f)->Name(), "c");
    EXPECT_EQ(t.list.GetNext(4.5f), nullptr);

    int canceledByList = 0;
    t.list.EventCanceled.Add([&](Moltrask::IEvent&) { ++canceledByList; });
    t.list.CancelAll([](Moltrask::IEvent& e) { return e.Name() == "b" || e.Name() == "d"; });
    // Cancelling by condition raises each event's own Canceled but not the list's EventCanceled;
    // cancelling everything, below, raises both.
    EXPECT_EQ(canceledByList, 0);
    EXPECT_EQ(t.trace, (std::vector<std::string>{"cancel d", "cancel b"})); // from the last to the first
    EXPECT_EQ(t.Order(), (std::vector<std::string>{"a", "c"}));

    t.trace.clear();
    EXPECT_EQ(t.list.CancelAll(), 2);
    EXPECT_EQ(canceledByList, 2);
    // Without a condition the order is first to last, the reverse of the conditional cancel.
    EXPECT_EQ(t.trace, (std::vector<std::string>{"cancel a", "cancel c"}));
    EXPECT_EQ(t.list.Count(), 0);

    t.list.AddEvent(t.Make("x", 1.0f));
    t.list.Clear(); // drops without cancelling
    EXPECT_EQ(t.list.Count(), 0);
    // Still the two entries from the cancel before, so Clear told the event nothing.
    EXPECT_EQ(t.trace.size(), 2u);
}

TEST(GameplayEvents, StreamsOnlyInPlayAndRestartsToZero)
{
    TestSupport::PlayField field(""); // an empty level: only the end-of-level event is pending
    Timeline t;
    field.timeline->AddEvent(t.Make("at 0.1", 0.1));
    // Five times the event's position passes in Setup, and the event still must not run.
    field.RunFor(0.5);
    EXPECT_EQ(field.timeline->Position(), 0.0f); // Setup: the clock stands still
    field.state->SetPhase(GameplayPhase::Play);
    field.RunFor(0.1);
    EXPECT_EQ(t.trace, std::vector<std::string>{"at 0.1"});
    // The clock moves in fixed steps that need not end on a frame, hence the tolerance.
    EXPECT_NEAR(field.timeline->Position(), 0.1f, 0.006f);

    field.state->SetPhase(GameplayPhase::Pause);
    const double paused = field.timeline->Position();
    field.RunFor(1.0);
    // Compared exactly: a paused clock may not move even by one step.
    EXPECT_EQ(field.timeline->Position(), paused);
    field.state->SetPhase(GameplayPhase::Play);
    field.Frame();
    EXPECT_NEAR(field.timeline->Position(), paused + 1.0f / 60.0f, 0.006f);

    // A global time scale of 0 freezes the timeline too.
    field.App().GetTime().SetTimeScale(0.0);
    const double frozen = field.timeline->Position();
    field.RunFor(0.5);
    EXPECT_EQ(field.timeline->Position(), frozen);
    field.App().GetTime().SetTimeScale(1.0);

    // Long runs stay on the beat: the position is the sum of the fixed steps, without float drift.
    field.timeline->Restart();
    field.RunFor(480.0);
    EXPECT_NEAR(field.timeline->Position(), 480.0f, 0.006f);

    // Far beyond the 480 s reached, so it is still waiting when the restart comes and must be
    // cancelled, not run.
    field.timeline->AddEvent(t.Make("pending", 1000.0f));
    field.timeline->Restart();
    EXPECT_EQ(field.timeline->Position(), 0.0f);
    EXPECT_EQ(t.trace.back(), "cancel pending");
    // The list must let go of the event here, since the helper that owns it is destroyed before
    // the field.
    EXPECT_EQ(field.timeline->Events().Count(), 0);
}
