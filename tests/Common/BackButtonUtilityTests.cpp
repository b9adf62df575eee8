/*
 * Tests a stack of back key handlers that is reached through static functions, while a component
 * in the scene turns the Escape key into calls. The handler on top runs when the key is released,
 * and it stays on the stack until it is removed by the token it was pushed with. Holds from
 * Disable have tokens too and block the key until each one has been given back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Common/BackButtonUtility.h"
#include "Platform/Engine/Scene.h"
#include "Support/FrameDriver.h"

using namespace Moltrask;

namespace
{
class BackButtonTest : public ::testing::Test
{
protected:
    // Press and release get a frame each, since handlers react to the release and not to the
    // press.
    void PressBack()
    {
        driver.App().GetInput().QueueKeyDown(Engine::KeyCode::Escape);
        driver.Frame();
        driver.App().GetInput().QueueKeyUp(Engine::KeyCode::Escape);
        driver.Frame();
    }
    void TearDown() override
    {
        // Handlers capture locals of a test body by reference, so none may survive into the next
        // test.
        driver.App().GetSceneManager().UnloadAllNow(); // the utility forgets every handler and hold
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
    // Running a handler doesn't pop it, so the same one answers again.
    EXPECT_EQ(calls, (std::vector<int>{2, 2}));
}

TEST_F(BackButtonTest, HandlersLeaveByTheirOwnTokenInAnyOrder)
{
    std::vector<int> calls;
    const auto screen = BackButtonUtility::PushHandler([&] { calls.push_back(1); });
    const auto popup = BackButtonUtility::PushHandler([&] { calls.push_back(2); });
    const auto late = BackButtonUtility::PushHandler([&] { calls.push_back(3); });
    // The screen closes under its popups: the popups keep the key.
    EXPECT_TRUE(BackButtonUtility::RemoveHandler(screen));
    // With 1 gone the stack is 2, 3, so 3 answers; once 3 is removed as well, the next press
    // reaches 2.
    PressBack();
    EXPECT_TRUE(BackButtonUtility::RemoveHandler(late));
    PressBack();
    EXPECT_EQ(calls, (std::vector<int>{3, 2}));
    // Removing twice, or with no token, changes nothing and throws nothing.
    EXPECT_FALSE(BackButtonUtility::RemoveHandler(late));
    EXPECT_FALSE(BackButtonUtility::RemoveHandler(0));
    EXPECT_TRUE(BackButtonUtility::RemoveHandler(popup));
    EXPECT_EQ(BackButtonUtility::HandlerCount(), 0u);
    EXPECT_FALSE(BackButtonUtility::Press());
}

TEST_F(BackButtonTest, EachHoldEndsOnlyWithItsOwnTokenAndAHandlerMayRemoveItself)
{
    int calls = 0;
    // Declared before the handler, which captures it by reference: the token is known only after
    // PushHandler returns.
    BackButtonUtility::Token own = 0;
    own = BackButtonUtility::PushHandler([&] {
        ++calls;
        BackButtonUtility::RemoveHandler(own);
    });
    const auto first = BackButtonUtility::Disable();
    const auto second = BackButtonUtility::Disable();
    PressBack();
    BackButtonUtility::Enable(first);
    // Giving back the same hold twice must not release the other one, as a bare counter going from
    // 2 to 0 would.
    BackButtonUtility::Enable(first);
    PressBack(); // the second hold is still on
    EXPECT_EQ(calls, 0);
    BackButtonUtility::Enable(second);
    PressBack();
    // Exactly one call: the two presses made during the holds were dropped, not saved for later.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(BackButtonUtility::HandlerCount(), 0u);
}

TEST_F(BackButtonTest, MoveToBackgroundQuitsOnDesktop)
{
    // Takes effect within the call itself, with no key press and no frame in between.
    BackButtonUtility::MoveToBackground();
    EXPECT_TRUE(driver.App().IsQuitting());
}
