#include <gtest/gtest.h>

#include "Flow/TutorialPopup.h"
#include "Flow/UnlockedSkinPopup.h"
#include "Flow/UnlockedSkinsShowHelper.h"
#include "Persistence/Preferences.h"
#include "Progression/Skin.h"
#include "Progression/SkinsToShow.h"
#include "Scenes/MenuScreens.h"

using namespace Zarnith;

TEST(TutorialPopup, ANewPlayerSeesItOnceAndLeavingBeforeClosingItDoesNotBringItBack)
{
    // Two sessions share this folder, so what the first one stores is there for the second. The
    // random suffix keeps separate runs from meeting in the same folder.
    const auto folder = std::filesystem::temp_directory_path() / ("zarnith-tutorial-" + std::to_string(std::random_device()()));
    {
        // The block ends the first session before the second begins. Both set the static
        // persistent data folder, and the destructor of the first resets it.
        TestSupport::MenuScreens first(true, folder);
        first.Settle();
        EXPECT_TRUE(first.GameScene().FindComponent<TutorialPopup>(true)->IsVisible());
        // Already true while the popup is still open: being shown is what counts, not being
        // closed.
        EXPECT_TRUE(Preferences::TutorialSeen());
        first.Driver().App().GetSceneManager().UnloadAllNow();
    }
    TestSupport::MenuScreens second(true, folder);
    second.Settle();
    EXPECT_FALSE(second.GameScene().FindComponent<TutorialPopup>(true)->IsVisible());
    // A folder handed in by the caller is not deleted by MenuScreens, so the test removes it. The
    // error code keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST(TutorialPopup, ItsButtonClosesIt)
{
    TestSupport::MenuScreens screens(true);
    screens.Settle();
    // No screen was opened over the Game scene, so the button found here is the Game scene's own.
    ASSERT_TRUE(screens.Press("Continue"));
    screens.Settle();
    EXPECT_FALSE(screens.GameScene().FindComponent<TutorialPopup>(true)->IsVisible());
}

TEST(UnlockedSkins, ARunsNewSkinsAreShownOneAfterTheOtherInUnlockOrder)
{
    TestSupport::MenuScreens screens;
    SkinsToShow& queue = screens.Game().Resolve<SkinsToShow>();
    UnlockedSkinPopup& popup = *screens.GameScene().FindComponent<UnlockedSkinPopup>(true);
    screens.Save().UnlockSkin(Skinnable::Thorn, 1);
    screens.Save().UnlockSkin(Skinnable::Eye, 3);
    screens.Save().UnlockSkin(Skinnable::Eye, 99); // no such skin: not queued
    ASSERT_EQ(queue.Count(), 2);

    bool done = false;
    // The captures live in the lambda object and not in the coroutine, so present has to stay
    // alive until the coroutine has finished.
    auto present = [&]() -> Engine::Task<> {
        co_await screens.Game().Resolve<UnlockedSkinsShowHelper>().ShowUnlockedSkins();
        done = true;
    };
    present();
    screens.Settle();
    ASSERT_TRUE(popup.IsVisible());
    EXPECT_EQ(popup.Skin()->Id(), 1);
    EXPECT_EQ(queue.Count(), 1); // shown: off the queue
    // Dismissing the first popup is what lets the helper go on to skin 3.
    ASSERT_TRUE(screens.Press("Continue"));
    screens.Settle();
    ASSERT_TRUE(popup.IsVisible());
    EXPECT_EQ(popup.Skin()->Id(), 3);
    EXPECT_FALSE(done);
    // Dismissed with the back key this time.
    EXPECT_TRUE(Moltrask::BackButtonUtility::Press());
    screens.Settle();
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_TRUE(done);
    EXPECT_EQ(queue.Count(), 0);
}

TEST(UnlockedSkins, DismissedWhileItIsStillAppearingThePresentationGoesOn)
{
    TestSupport::MenuScreens screens;
    UnlockedSkinPopup& popup = *screens.GameScene().FindComponent<UnlockedSkinPopup>(true);
    screens.Save().UnlockSkin(Skinnable::Bonus, 1);
    bool done = false;
    auto present = [&]() -> Engine::Task<> {
        co_await screens.Game().Resolve<UnlockedSkinsShowHelper>().ShowUnlockedSkins();
        done = true;
    };
    present();
    // Few enough frames that the popup counts as visible while its show animation is still
    // running.
    screens.Driver().Frames(3);
    ASSERT_TRUE(popup.IsVisible());
    // Hidden directly rather than by a button, to cut the animation short. Two outcomes are
    // accepted: the presentation has ended, or the same skin is up again and needs a normal
    // dismissal. Both must finish with an empty queue.
    popup.Hide();
    screens.Settle();
    // Cut short before it had shown, the skin is offered again rather than lost.
    if (!done)
    {
        ASSERT_TRUE(popup.IsVisible());
        EXPECT_EQ(popup.Skin()->Id(), 1);
        ASSERT_TRUE(screens.Press("Continue"));
        screens.Settle();
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(screens.Game().Resolve<SkinsToShow>().Count(), 0);
}
