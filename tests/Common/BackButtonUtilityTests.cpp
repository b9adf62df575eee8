#include <gtest/gtest.h>

#include <vector>

#include "Common/BackButtonUtility.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/InputField.h"
#include "Support/FrameDriver.h"

using namespace Moltrask;

namespace
{
class BackButtonTest : public ::testing::Test
{
protected:
    void PressBack(Engine::KeyCode key = Engine::KeyCode::Escape)
    {
        driver.App().GetInput().QueueKeyDown(key);
        driver.Frame();
        driver.App().GetInput().QueueKeyUp(key);
        driver.Frame();
    }
    void TearDown() override
    {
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

// The back key is whichever keys the input has for it; a text field with the focus keeps the keys it
// types, while Escape and a pad's buttons go back there too.
TEST_F(BackButtonTest, TheBackKeysAreTheInputsAndATextFieldKeepsWhatItTypes)
{
    using Engine::KeyCode;
    int calls = 0;
    BackButtonUtility::PushHandler([&] { ++calls; });
    driver.App().GetInput().SetBackKeys({KeyCode::Backspace, KeyCode::Q, KeyCode::PadY});
    PressBack(KeyCode::Escape);
    EXPECT_EQ(calls, 0);
    for (KeyCode key : {KeyCode::Backspace, KeyCode::Q, KeyCode::PadY})
        PressBack(key);
    EXPECT_EQ(calls, 3);

    Engine::InputField& field = scene.CreateObject("Field").AddComponent<Engine::InputField>();
    field.Focus();
    PressBack(KeyCode::Backspace);
    PressBack(KeyCode::Q);
    EXPECT_EQ(calls, 3);
    PressBack(KeyCode::PadY);
    EXPECT_EQ(calls, 4);
    driver.App().GetInput().SetBackKeys({KeyCode::Escape});
    PressBack(KeyCode::Escape);
    EXPECT_EQ(calls, 5);
    field.Blur();
}
