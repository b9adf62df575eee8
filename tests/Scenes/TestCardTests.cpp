/*
 * Loads the test card into a driver that steps 10 ms a frame and checks its turning shape and its
 * frame rate label. The fixture loads the scene in its constructor, and the tests queue input, run
 * frames and then read the scene's objects.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/TextLabel.h"
#include "Platform/Engine/Scene.h"
#include "Scenes/TestCard/QuarterTurner.h"
#include "Scenes/TestCard/TestCardScene.h"
#include "Support/AllocationCounter.h"
#include "Support/FixedAdvanceFont.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
class TestCardShapeTest : public ::testing::Test
{
protected:
    TestCardShapeTest()
    {
        m_driver.App().GetService<Renderer>().SetTextRenderer(&m_font);
        Zarnith::TestCardScene::Register(m_driver.App().GetSceneManager());
        m_driver.App().GetSceneManager().LoadSceneAsync(Zarnith::TestCardScene::kName);
        // Carries out the load requested above, so that GetScene can find the scene.
        m_driver.Frame();
        m_scene = m_driver.App().GetSceneManager().GetScene(Zarnith::TestCardScene::kName);
    }
    Transform& Turner() { return m_scene->Find("Turner")->GetTransform(); }

    // Outlives the driver, whose renderer holds its address, because members are destroyed in
    // reverse order.
    TestSupport::FixedAdvanceFont m_font;
    TestSupport::FrameDriver m_driver{1.0 / 100.0};
    Scene* m_scene = nullptr;
};
} // namespace

TEST_F(TestCardShapeTest, EveryTapOrKeyTurnsAQuarterClockwiseInAnEighthOfASecond)
{
    ASSERT_NE(m_scene, nullptr);
    m_driver.App().GetInput().QueuePointerDown({10, 10});
    // 60 ms into a 125 ms turn; going clockwise from 0 the angle reads between 360 and 270.
    m_driver.Frames(6);
    const float halfway = Turner().LocalEulerZ();
    EXPECT_GT(halfway, 270.0f);
    EXPECT_LT(halfway, 360.0f);
    m_driver.Frames(10);
    EXPECT_FLOAT_EQ(Turner().LocalEulerZ(), 270.0f);

    // Two keys in quick succession add up to a half turn; Escape does not turn.
    m_driver.App().GetInput().QueueKeyDown(KeyCode::Space);
    // Leaves the first turn unfinished when the second key comes: 270 - 90 - 90 = 90.
    m_driver.Frame();
    m_driver.App().GetInput().QueueKeyDown(KeyCode::A);
    m_driver.Frames(20);
    EXPECT_NEAR(Turner().LocalEulerZ(), 90.0f, 1e-3f);
    m_driver.App().GetInput().QueueKeyDown(KeyCode::Escape);
    m_driver.Frames(20);
    EXPECT_NEAR(Turner().LocalEulerZ(), 90.0f, 1e-3f);
    EXPECT_TRUE(m_driver.App().IsQuitting()); // the back key leaves the test card
}

TEST_F(TestCardShapeTest, ShowsTheFrameRate)
{
    TextLabel* rate = m_scene->Find("Frame rate")->GetComponent<TextLabel>();
    ASSERT_NE(rate, nullptr);
    m_driver.RunFor(0.6);
    EXPECT_EQ(rate->Block().Text(), "100 FPS   10.00 ms");
    EXPECT_NE(Camera::Main(), nullptr);

    // Between two refreshes a frame of the card, turning included, allocates nothing.
    m_driver.App().GetInput().QueuePointerDown({10, 10});
    // Handles the tap outside the counted scope; the turn itself runs inside it.
    m_driver.Frame();
    TestSupport::AllocationScope scope;
    m_driver.Frames(30);
    EXPECT_EQ(scope.Count(), 0u);
}
