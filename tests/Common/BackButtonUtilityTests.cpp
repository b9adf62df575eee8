#include <gtest/gtest.h>

#include <vector>

#include "Common/BackButtonUtility.h"
#include "Common/InvalidOperationException.h"
#include "Platform/Engine/Scene.h"
#include "Support/FrameDriver.h"

using namespace Moltrask;

namespace
{
class BackButtonTest : public ::testing::Test
{
protected:
    void PressBack()
    {
        driver.App().GetInput().QueueKeyDown(Engine::KeyCode::Escape);
        driver.Frame();
        driver.App().GetInput().QueueKeyUp(Engine::KeyCode::Escape);
        driver.Frame();
    }
    void TearDown() override
    {
        while (BackButtonUtility::HandlerCount() > 0)
            BackButtonUtility::PopHandler();
    }

    TestSupport::FrameDriver driver;
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Game");
    BackButtonUtility& utility = scene.CreateObject("Back").AddComponent<BackButtonUtility>();
};
} // namespace

TEST_F(BackButtonTest, OnlyTheTopHandlerRunsOnRelease)
{
    PressBack(); // empty stack: nothing happens
    std::vector<int> calls;
    BackButtonUtility::PushHandler([&] { calls.push_back(1); });
    BackButtonUtility::PushHandler([&] { calls.push_back(2); });
    driver.App().GetInput().QueueKeyDown(Engine::KeyCode::Escape);
    driver.Frame();
    EXPECT_TRUE(calls.empty()); // the press alone does nothing
    driver.App().GetInput().QueueKeyUp(Engine::KeyCode::Escape);
    driver.Frame();
    EXPECT_EQ(calls, std::vector<int>{2});
    PressBack();
    EXPECT_EQ(calls, (std::vector<int>{2, 2}));
    BackButtonUtility::PopHandler();
    PressBack();
    EXPECT_EQ(calls, (std::vector<int>{2, 2, 1}));
}

TEST_F(BackButtonTest, DisabledDoesNothingAndAHandlerMayPopItself)
{
    int calls = 0;
    BackButtonUtility::PushHandler([&] {
        ++calls;
        BackButtonUtility::PopHandler();
    });
    BackButtonUtility::Disable();
    PressBack();
    EXPECT_EQ(calls, 0);
    BackButtonUtility::Enable();
    PressBack();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(BackButtonUtility::HandlerCount(), 0u);
    EXPECT_THROW(BackButtonUtility::PopHandler(), InvalidOperationException);
}

TEST_F(BackButtonTest, MoveToBackgroundQuitsOnDesktop)
{
    BackButtonUtility::MoveToBackground();
    EXPECT_TRUE(driver.App().IsQuitting());
}
