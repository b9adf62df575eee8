/*
 * Checks how a sequence places tweens, pauses and callbacks on one timeline and plays them as a
 * whole. The fixture advances time in steps of 0.1 s, so a frame count in a test reads directly as
 * a position on that timeline. The tests look at the animated value and at a log of callbacks, at
 * chosen positions, to pin down when start values are read, in what order callbacks run, and what
 * looping, killing and completing do.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Tweening/Tweens.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
class Label : public Component, public IColorTarget
{
public:
    Color GetColor() const override { return m_color; }
    void SetColor(const Color& color) override { m_color = color; }
    Color m_color = Color::Clear();
};

// The members are initialised in the order they are declared, and each one after the first is made
// from the one before it, so they must not be reordered.
class SequenceTest : public ::testing::Test
{
protected:
    TestSupport::FrameDriver driver{0.1};
    Scene& scene = driver.App().GetSceneManager().CreateScene("Sequences");
    GameObject& object = scene.CreateObject("Label");
    Label& label = object.AddComponent<Label>();
};
} // namespace

// A floating label: fade in, hold, fade out from total - fade, then report.
TEST_F(SequenceTest, InsertAtTimeTakesStartValuesWhenReached)
{
    const Color red(1, 0, 0, 1);
    std::vector<std::string> log;
    Sequence sequence = Tweens::CreateSequence();
    sequence.Insert(0.0f, Tweens::ColorTo(label, red, 0.2f).SetEase(Ease::Linear))
        .Insert(0.8f, Tweens::ColorTo(label, red.WithAlpha(0), 0.2f).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { log.push_back("middle"); })
        .AppendCallback([&] { log.push_back("end"); })
        .OnComplete([&] { log.push_back("complete"); });
    // The last tween ends at 0.8 + 0.2 = 1.0 s. The callback inserted at 0.5 s adds no length, and
    // the appended one sits at the end.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    driver.Frame();
    EXPECT_NEAR(label.m_color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(label.m_color.r, 0.5f, 1e-4f);
    // Brings the time to 0.7 s, past the callback at 0.5 s but before the fade-out at 0.8 s.
    driver.Frames(6);
    EXPECT_EQ(label.m_color, red); // the fade-out has not touched it yet
    EXPECT_EQ(log, std::vector<std::string>{"middle"});
    driver.Frame();
    EXPECT_NEAR(label.m_color.a, 1.0f, 1e-4f);
    // Time 0.9 s is halfway through the fade-out. Red would be below 1 here if the start colour
    // had been read when the sequence was built, as the label was clear then.
    driver.Frame();
    EXPECT_NEAR(label.m_color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(label.m_color.r, 1.0f, 1e-4f); // started from full red, not from clear
    driver.Frames(2);
    EXPECT_EQ(label.m_color, red.WithAlpha(0));
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "end", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AppendOrderIntervalsAndKillingTheWhole)
{
    std::vector<std::string> log;
    float value = 0;
    Tween first = Tweens::Value(0, 1, 0.2f, [&](float v) { value = v; }).OnComplete([&] { log.push_back("first"); });
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(first)
        .AppendInterval(0.3f)
        .AppendCallback([&] { log.push_back("after interval"); })
        .Append(Tweens::Value(1, 3, 0.2f, [&](float v) { value = v; }).SetEase(Ease::Linear));
    // 0.2 s of tween, 0.3 s of interval and 0.2 s of tween.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.7f);
    driver.Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    driver.Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "after interval"}));
    EXPECT_FLOAT_EQ(value, 1.0f);
    // At 0.6 s the second tween is halfway from 1 to 3. Killing the sequence there leaves the
    // value at 2 instead of taking it to the end.
    driver.Frame();
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    sequence.Kill();
    driver.Frames(3);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    EXPECT_FALSE(first.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksFromTheStart)
{
    std::vector<float> seen;
    float value = 0;
    Sequence sequence = Tweens::CreateSequence();
    sequence.InsertCallback(0.0f, [&] { seen.push_back(value); })
        .Append(Tweens::Value(0, 1, 0.3f, [&](float v) { value = v; }).SetEase(Ease::Linear))
        .SetLoops(3);
    // Three loops of 0.3 s take 0.9 s, so ten frames run past the end and would show a fourth
    // replay.
    driver.Frames(10);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen.back(), 0.0f); // rewound before the callback
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillWithCompletionRunsEverythingLeftInOrder)
{
    std::vector<std::string> log;
    Sequence sequence = Tweens::CreateSequence();
    sequence.AppendCallback([&] { log.push_back("a"); })
        .AppendInterval(1.0f)
        .AppendCallback([&] { log.push_back("b"); })
        .OnComplete([&] { log.push_back("done"); });
    // No frame has run yet, so both callbacks, the interval between them and the completion are
    // handled inside this one call.
    sequence.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "done"}));
}
