/*
 * Plays clips on an object and compares its transform and colour with values worked out by hand
 * from the curves. The fixture builds an application whose frames last 0.25 s, one object with an
 * animator and a colour component, and two clips: one that loops and one that runs once. Each test
 * starts a clip, advances whole frames and reads the pose, so every expected number follows from
 * clip time = frames × 0.25 × speed.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Scene.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
// Keeps a plain colour that the animator can drive, so the tests can read back each channel.
class Tinted : public Component, public IColorTarget
{
public:
    Color GetColor() const override { return m_color; }
    void SetColor(const Color& color) override { m_color = color; }
    Color m_color = Color(0.2f, 0.4f, 0.6f, 1.0f);
};

class AnimatorTest : public ::testing::Test
{
protected:
    AnimatorTest()
    {
        AnimationClip pulse("Pulse", true);
        // At 0.25 s the scale is halfway from 1 to 2, which gives 1.5, and alpha has fallen to
        // 0.75.
        pulse.SetCurve(AnimatedProperty::LocalScaleX, AnimationCurve({{0, 1}, {0.5f, 2}, {1, 1}}))
            .SetCurve(AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0));
        AnimationClip slide("Slide");
        // Position moves 5 units per second for 2 s, while the constant rotation stays at 0 until
        // its key at 1 s and then jumps to 90.
        slide.SetCurve(AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 2, 10))
            .SetCurve(AnimatedProperty::LocalRotationZ, AnimationCurve({{0, 0}, {1, 90}}, AnimationCurve::Interpolation::Constant));
        animator.AddClip(pulse);
        animator.AddClip(slide);
    }

    // Each of these members is initialised from one declared above it, and C++ follows the
    // declaration order, so they must not be reordered. All of them exist before the constructor
    // body adds the clips.
    TestSupport::FrameDriver driver{0.25};
    Scene& scene = driver.App().GetSceneManager().CreateScene("Animation");
    GameObject& object = scene.CreateObject("Animated");
    Tinted& tinted = object.AddComponent<Tinted>();
    Animator& animator = object.AddComponent<Animator>();
    Transform& transform = object.GetTransform();
};
} // namespace

TEST(AnimationCurveTests, InterpolationsBetweenAndBeyondKeys)
{
    const AnimationCurve linear({{1, 10}, {0, 0}}); // keys sorted on insertion
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(5), 10);
    const AnimationCurve steps({{0, 0}, {1, 5}, {2, 7}}, AnimationCurve::Interpolation::Constant);
    // A constant curve holds the value of the last key passed: 1.5 lies between the keys at 1 and
    // 2, so it gives 5, not 6.
    EXPECT_FLOAT_EQ(steps.Evaluate(1.5f), 5);
    const AnimationCurve smooth({{0, 0}, {1, 1}, {2, 2}}, AnimationCurve::Interpolation::Smooth);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 0.1f);
    EXPECT_NEAR(smooth.Evaluate(1.5f), 1.5f, 1e-5f); // collinear keys stay straight inside
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST_F(AnimatorTest, LoopingClipAtChosenTimes)
{
    ASSERT_TRUE(animator.Play("Pulse"));
    driver.Frame(); // 0.25
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(tinted.m_color.a, 0.75f);
    EXPECT_FLOAT_EQ(tinted.m_color.b, 0.6f); // channels without a curve keep their value
    driver.Frames(4); // 1.25 wraps to 0.25
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.5f);
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_FLOAT_EQ(transform.LocalScale().y, 1.0f);
}

TEST_F(AnimatorTest, OnceHoldsItsLastFrameSpeedAndUnscaledTime)
{
    // At double speed a frame is 0.5 s of clip: x is 2.5 after one frame, the rotation key at 1 s
    // is reached after two, and five frames pass the 2 s end.
    animator.SetSpeed(2.0f);
    animator.Play("Slide");
    driver.Frame();
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(transform.LocalEulerZ(), 0.0f);
    driver.Frame();
    EXPECT_FLOAT_EQ(transform.LocalEulerZ(), 90.0f);
    driver.Frames(3);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 10.0f);
    EXPECT_FALSE(animator.IsPlaying());

    animator.SetSpeed(1.0f);
    // Scaled time now stands still, so replaying puts x back from 10 to 0 and the frame leaves it
    // there. In unscaled mode the next frame still counts 0.25 s, and 0.25 × 5 = 1.25.
    driver.App().GetTime().SetTimeScale(0.0f);
    animator.Play("Slide");
    driver.Frame();
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 0.0f);
    animator.SetUpdateMode(Animator::UpdateMode::Unscaled);
    driver.Frame();
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 1.25f);
}

TEST_F(AnimatorTest, DisablingStopsAndEnablingReplaysTheDefault)
{
    animator.SetDefaultClip("Slide");
    // The second argument is a fraction of the clip's length: 0.5 of 2 s is 1 s, where x is 5. The
    // pose is applied at once, before a frame has run.
    animator.Play("Slide", 0.5f);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 5.0f);
    animator.SetEnabled(false);
    EXPECT_FALSE(animator.IsPlaying());
    driver.Frames(2);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 5.0f);
    // Enabling starts the default clip from its beginning and applies the first pose immediately,
    // so x drops from 5 to 0 without a frame.
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 0.0f);

    LogCapture capture;
    // A failed request must leave the current clip in place.
    EXPECT_FALSE(animator.Play("Missing"));
    EXPECT_TRUE(capture.Contains(LogType::Warning, "no clip named Missing"));
    EXPECT_EQ(animator.CurrentClip()->Name(), "Slide");
}
