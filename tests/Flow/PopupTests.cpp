/*
 * Runs popups through real frames of a test scene and checks their show and hide animations, their
 * hold on the back key and their texts. Each test builds its popup with the fixture, subscribes to
 * the popup's events where it needs them, then calls Show, Hide or Cancel and lets the frame
 * driver pass the end of the animation before it looks at scale, activity and handlers. Key
 * presses go through the engine's input queue rather than straight to a handler. Back-button
 * handlers and locks are reached through static calls, so a test that takes one itself also gives
 * it back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Common/BackButtonUtility.h"
#include "Common/PopupAwaiter.h"
#include "Flow/Popup.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Text.h"
#include "Scenes/Common/PopupLayout.h"
#include "Support/FrameDriver.h"

using Moltrask::BackButtonUtility;
using Zarnith::Popup;
using Zarnith::PopupLayout;

namespace
{
class PopupTest : public ::testing::Test
{
protected:
    // Points into the scene and owns nothing: once the root is destroyed, neither the popup nor
    // the parts may be used.
    struct Built
    {
        Popup* popup;
        PopupLayout::Parts parts;
    };

    Built Make(const char* name)
    {
        PopupLayout::Parts parts = PopupLayout::Build(scene, name);
        Popup& popup = parts.root->AddComponent<Popup>();
        PopupLayout::Attach(popup, parts);
        popup.SetLabels(*parts.title, *parts.message);
        return {&popup, parts};
    }

    // Down and up are queued in separate frames, so every call is one whole press and leaves the
    // key released for the next. It also moves a running animation on by two frames.
    void PressBack()
    {
        driver.App().GetInput().QueueKeyDown(Engine::KeyCode::Escape);
        driver.Frame();
        driver.App().GetInput().QueueKeyUp(Engine::KeyCode::Escape);
        driver.Frame();
    }

    float Scale(const Built& built) const { return built.parts.panel->LocalScale().x; }
    // Asks for activity in the hierarchy, so a blocker under an inactive popup root counts as not
    // blocking whatever its own flag says.
    bool Blocking(const Built& built) const { return built.parts.inputBlocker->ActiveInHierarchy(); }

    // Runs before the fixture's members are destroyed, so the scenes are unloaded while the driver
    // is still there.
    void TearDown() override { driver.App().GetSceneManager().UnloadAllNow(); }

    // The order of these three matters: the scene comes from the driver and the back-button
    // component from the scene, and members are initialized in the order they are declared.
    TestSupport::FrameDriver driver;
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Game");
    BackButtonUtility& utility = scene.CreateObject("Back").AddComponent<BackButtonUtility>();
};
} // namespace

TEST_F(PopupTest, ShowsOnUnscaledTimeBlockingInputUntilItHasAppeared)
{
    Built built = Make("Popup");
    std::vector<const char*> raised;
    built.popup->Shown().Add([&] { raised.push_back("Shown"); });
    built.popup->ShowAnimationComplete().Add([&] { raised.push_back("ShowAnimationComplete"); });
    // The game is paused: the dialog must still come into view, in its own 0.3 s.
    Engine::Time::SetTimeScale(0.0f);
    built.popup->Show();
    EXPECT_TRUE(built.popup->IsVisible());
    EXPECT_TRUE(built.parts.root->ActiveSelf());
    // A third of the 0.3 s animation, so the scale must be strictly between its two ends.
    driver.Frame(0.1);
    EXPECT_GT(Scale(built), 0.0f);
    EXPECT_LT(Scale(built), 1.0f);
    EXPECT_TRUE(Blocking(built));
    built.popup->Show(); // already visible: nothing
    driver.RunFor(0.3);
    EXPECT_FLOAT_EQ(Scale(built), 1.0f);
    EXPECT_FALSE(Blocking(built));
    // One "Shown" for two Show calls: the second found the popup visible and raised nothing.
    EXPECT_EQ(raised, (std::vector<const char*>{"Shown", "ShowAnimationComplete"}));
    // A failed EXPECT does not leave the test, so the time scale is put back even then.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(PopupTest, TheBackKeyIsThePopupsWhileVisibleAndNobodysDuringTheHide)
{
    Built built = Make("Popup");
    int backs = 0;
    built.popup->BackButtonPressed.Add([&] {
        ++backs;
        built.popup->Hide();
    });
    // Adds 100 where the popup adds 1, so the sum tells who got each press: 1 is the popup alone,
    // 101 is one press each.
    const auto screen = BackButtonUtility::PushHandler([&] { backs += 100; });
    built.popup->Show();
    driver.RunFor(0.4);
    PressBack();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(BackButtonUtility::IsEnabled());
    PressBack(); // mid-hide: neither the popup nor the screen below
    EXPECT_EQ(backs, 1);
    driver.RunFor(0.4);
    EXPECT_FALSE(built.parts.root->ActiveSelf());
    EXPECT_TRUE(BackButtonUtility::IsEnabled());
    PressBack();
    EXPECT_EQ(backs, 101);
    // The handler refers to the local counter, so it must be gone before the test returns.
    BackButtonUtility::RemoveHandler(screen);
}

// The lower popup's handler has to come out from under the upper one's. The press then reaches
// only the upper popup, which records 2 and stays open because its handler does not hide it.
TEST_F(PopupTest, PopupsClosedOutOfOrderKeepTheRightHandlers)
{
    Built lower = Make("Lower");
    Built upper = Make("Upper");
    std::vector<int> backs;
    lower.popup->BackButtonPressed.Add([&] { backs.push_back(1); });
    upper.popup->BackButtonPressed.Add([&] { backs.push_back(2); });
    lower.popup->Show();
    upper.popup->Show();
    driver.RunFor(0.4);
    lower.popup->Hide(); // the one below closes first
    driver.RunFor(0.4);
    PressBack();
    upper.popup->Hide();
    driver.RunFor(0.4);
    EXPECT_EQ(backs, std::vector<int>{2});
    EXPECT_EQ(BackButtonUtility::HandlerCount(), 0u);
    EXPECT_TRUE(BackButtonUtility::IsEnabled());
}

TEST_F(PopupTest, AHideDuringTheShowStopsTheShow)
{
    Built built = Make("Popup");
    int showCompletes = 0;
    int hideCompletes = 0;
    built.popup->ShowAnimationComplete().Add([&] { ++showCompletes; });
    built.popup->HideAnimationComplete().Add([&] { ++hideCompletes; });
    built.popup->Show();
    // One frame of half the show's length, so the hide starts from a scale between 0 and 1.
    driver.Frame(0.15);
    const float reached = Scale(built);
    built.popup->Hide();
    driver.Frame(1.0 / 60.0);
    // Only the hide writes the scale now: it shrinks from where the show stood.
    EXPECT_LT(Scale(built), reached);
    driver.RunFor(0.5);
    // More than 0.6 s have passed since Show, so a show still running would have completed by now.
    EXPECT_EQ(showCompletes, 0);
    EXPECT_EQ(hideCompletes, 1);
    EXPECT_FLOAT_EQ(Scale(built), 0.0f);
    EXPECT_TRUE(Blocking(built) == false); // inactive with its hidden popup
    EXPECT_FALSE(built.parts.root->ActiveSelf());
}

TEST_F(PopupTest, APopupDestroyedMidHideGivesTheBackKeyBack)
{
    Built built = Make("Popup");
    // A second, unrelated lock on the back key. Once it is released below, the key works again
    // only if the destroyed popup has let go of its own.
    const auto other = BackButtonUtility::Disable();
    built.popup->Show();
    driver.RunFor(0.4);
    built.popup->Hide();
    driver.Frame();
    Engine::GameObject::Destroy(built.parts.root);
    driver.Frame();
    BackButtonUtility::Enable(other);
    EXPECT_TRUE(BackButtonUtility::IsEnabled());
    EXPECT_EQ(BackButtonUtility::HandlerCount(), 0u);
}

// Show without arguments gives the default title and message, one argument replaces only the
// message, and two replace both.
TEST_F(PopupTest, TitleAndMessage)
{
    Built built = Make("Popup");
    built.popup->Show();
    EXPECT_EQ(built.parts.title->GetText(), "Error");
    EXPECT_EQ(built.parts.message->GetText(), "An unidentified problem occurred");
    driver.RunFor(0.4);
    built.popup->Hide();
    driver.RunFor(0.4);
    built.popup->Show("Progress could not be saved");
    EXPECT_EQ(built.parts.title->GetText(), "Error");
    EXPECT_EQ(built.parts.message->GetText(), "Progress could not be saved");
    driver.RunFor(0.4);
    // Visible already: the texts change and the wait ends at once.
    Engine::Task<> again = built.popup->ShowAsync("Loading...", "Requesting leaderboards to the server");
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(built.parts.title->GetText(), "Loading...");
    EXPECT_EQ(built.parts.message->GetText(), "Requesting leaderboards to the server");
}

TEST_F(PopupTest, CancelRunsItsListOnceHiddenAndTheAwaiterEndsAtTheNextHide)
{
    Built built = Make("Popup");
    int cancels = 0;
    built.popup->OnCancel.Add([&] { ++cancels; });
    built.popup->Show();
    driver.RunFor(0.4);
    // Taken while the popup is visible, so the hide it waits for is the one Cancel starts.
    Moltrask::PopupAwaiter awaiter = Moltrask::GetAwaiter(*built.popup);
    (void)built.popup->Cancel();
    driver.Frame();
    // The hide has only begun after one frame: cancel handlers and awaiter both wait for its end.
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(awaiter.IsCompleted());
    driver.RunFor(0.4);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(awaiter.IsCompleted());
}
