/*
 * Checks the popups that open over the menu screens: the tutorial, the consent question and the
 * presentation of newly unlocked skins. The first two run in a whole game whose preferences are
 * set for its start. The skin tests use the lighter menu harness: unlocking puts a skin on a
 * queue, and an awaited presentation takes skins off it and shows each until it is dismissed. The
 * presentation advances only while frames are driven, so the tests start it, settle and then look.
 */
#include <gtest/gtest.h>

#include "Flow/DataConsentPopup.h"
#include "Flow/TutorialPopup.h"
#include "Flow/UnlockedSkinPopup.h"
#include "Flow/UnlockedSkinsShowHelper.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Time.h"
#include "Progression/Skin.h"
#include "Progression/SkinsToShow.h"
#include "Harnesses/ScreenDriver.h"
#include "Flow/GameController.h"
#include "Support/PlayableGame.h"
#include "Scenes/MenuScreens.h"

using namespace Zarnith;

namespace
{
Zarnith::GameLaunch MenuLaunch()
{
    Zarnith::GameLaunch launch;
    launch.screen = GameActivity::MainMenu;
    return launch;
}
} // namespace

TEST(TutorialPopup, ANewPlayerSeesItOnTheMainMenuOnceAndItsButtonClosesIt)
{
    // The flag is cleared in the callback because the popup opens during the start; afterwards
    // would be too late.
    TestSupport::PlayableGame game(MenuLaunch(), false, [] { Preferences::SetTutorialSeen(false); });
    game.Driver().RunFor(0.6);
    Engine::Scene& gameScene = *game.Driver().App().GetSceneManager().GetScene("Game");
    // The popup belongs to the Game scene, which stays while screens change, so this reference is
    // still good after the trip to the credits.
    TutorialPopup& popup = *gameScene.FindComponent<TutorialPopup>(true);
    ASSERT_TRUE(popup.IsVisible());
    // Stored as it shows: leaving before closing it does not bring it back.
    EXPECT_TRUE(Preferences::TutorialSeen());
    ScreenDriver driver(game.Driver().App());
    ASSERT_TRUE(driver.Press("Continue"));
    game.Driver().RunFor(0.6);
    EXPECT_FALSE(popup.IsVisible());

    GameController& controller = game.Game()->Resolve<GameController>();
    // Leaving and returning enters the main menu a second time, which is the moment a popup not
    // yet marked as seen would open.
    controller.Credits();
    game.Driver().Frames(3);
    controller.MainMenu();
    game.Driver().RunFor(0.6);
    EXPECT_FALSE(popup.IsVisible());
}

// The data-consent question has a close control; closing it leaves the answer as it was.
TEST(DataConsentPopup, ItsCloseControlLeavesTheAnswerAsItWas)
{
    // Unset shows that closing does not count as declining, and the other two that it does not
    // erase an answer. A new game is started for each.
    for (const DataConsent answer : {DataConsent::Unset, DataConsent::Declined, DataConsent::Accepted})
    {
        Zarnith::GameLaunch launch;
        launch.screen = GameActivity::Credits;
        TestSupport::PlayableGame game(launch, false, [answer] { Preferences::SetDataConsent(answer); });
        game.Driver().RunFor(0.6);
        ScreenDriver driver(game.Driver().App());
        ASSERT_TRUE(driver.Press("PrivacyPolicy"));
        game.Driver().RunFor(0.6);
        Engine::Scene& gameScene = *game.Driver().App().GetSceneManager().GetScene("Game");
        auto& popup = *gameScene.FindComponent<Zarnith::DataConsentPopup>(true);
        ASSERT_TRUE(popup.IsVisible());
        ASSERT_TRUE(driver.Press("Close"));
        game.Driver().RunFor(0.6);
        EXPECT_FALSE(popup.IsVisible());
        EXPECT_EQ(Preferences::DataConsent(), answer);
    }
}

TEST(UnlockedSkins, ARunsNewSkinsAreShownOneAfterTheOtherInUnlockOrder)
{
    TestSupport::MenuScreens screens;
    SkinsToShow& queue = screens.Game().Resolve<SkinsToShow>();
    UnlockedSkinPopup& popup = *screens.GameScene().FindComponent<UnlockedSkinPopup>(true);
    // Thorn is unlocked before Eye, and the differing ids 1 and 3 tell below which of the two is
    // on show.
    screens.Save().UnlockSkin(Skinnable::Thorn, 1);
    screens.Save().UnlockSkin(Skinnable::Eye, 3);
    screens.Save().UnlockSkin(Skinnable::Eye, 99); // no such skin: not queued
    ASSERT_EQ(queue.Count(), 2);

    bool done = false;
    // The coroutine reads its captures through this lambda after it resumes, so the lambda must be
    // a named local that lives until the task is done.
    auto present = [&]() -> Engine::Task<> {
        // As the end of a run asks for them.
        co_await screens.Game().Resolve<IUnlockedSkinsShower>().ShowUnlockedSkins();
        done = true;
    };
    // Not awaited: the call returns once the coroutine first waits, and the frames run by Settle
    // carry it on.
    present();
    screens.Settle();
    ASSERT_TRUE(popup.IsVisible());
    EXPECT_EQ(popup.Skin()->Id(), 1);
    EXPECT_EQ(queue.Count(), 1); // shown: off the queue
    ASSERT_TRUE(screens.Press("Continue"));
    screens.Settle();
    ASSERT_TRUE(popup.IsVisible());
    EXPECT_EQ(popup.Skin()->Id(), 3);
    // The task must not end while a skin is still on show; done turns true only after the last is
    // dismissed.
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
    // Three frames are enough to make the popup visible but not to finish its appearance; Settle
    // here would miss the case being tested.
    screens.Driver().Frames(3);
    ASSERT_TRUE(popup.IsVisible());
    popup.Hide();
    screens.Settle();
    // Cut short before it had shown, the skin is offered again rather than lost.
    if (!done)
    {
        // Two outcomes are accepted: the presentation has already ended, or the same skin is back
        // and needs a proper dismissal. Either way it must finish with an empty queue.
        ASSERT_TRUE(popup.IsVisible());
        EXPECT_EQ(popup.Skin()->Id(), 1);
        ASSERT_TRUE(screens.Press("Continue"));
        screens.Settle();
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(screens.Game().Resolve<SkinsToShow>().Count(), 0);
}

TEST(UnlockedSkins, TheBurstGreetsEachShowAfreshAndSwirlsWhileTheGamesTimeStandsStill)
{
    TestSupport::MenuScreens screens;
    Engine::LogCapture log;
    UnlockedSkinPopup& popup = *screens.GameScene().FindComponent<UnlockedSkinPopup>(true);
    Engine::GameObject& burst = *screens.GameScene().Find("Burst");
    const auto& particles = *burst.GetComponent<Engine::ParticleSystem>();
    EXPECT_FALSE(burst.ActiveSelf());
    // The popup is shown directly, without the queue, so its skin has to be set first. The index 2
    // is a position in the list, not a skin id.
    popup.SetSkin(screens.Game().Resolve<SkinDatabase>().GetSkins(Skinnable::Eye)[2]);
    Engine::Time::SetTimeScale(0.0f); // as the end of a run may leave it
    // The second round matters most: by then the burst has already run, so a time near zero proves
    // that it was restarted.
    for (int show = 0; show < 2; ++show)
    {
        popup.Show();
        screens.Driver().Frame();
        ASSERT_TRUE(burst.ActiveSelf()) << show;
        const float start = particles.Time();
        EXPECT_LT(start, 0.05f) << show; // from its beginning, whatever the last show left
        EXPECT_GT(particles.ParticleCount(), 0) << show;
        screens.Driver().Frames(10);
        // Ten frames must move the burst on although the time scale is 0, so it cannot depend on
        // scaled time.
        EXPECT_GT(particles.Time(), start) << show;
        popup.Hide();
        screens.Settle();
        EXPECT_FALSE(burst.ActiveSelf()) << show;
    }
    // The scale is static and would carry over into later tests. Put back before the last show, it
    // also leaves reduced motion as the only reason for the missing burst.
    Engine::Time::SetTimeScale(1.0f);
    Preferences::SetReducedMotion(true);
    popup.Show();
    screens.Driver().Frame();
    EXPECT_FALSE(burst.ActiveSelf()) << "reduced motion: no burst";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
}

// A new skin is cheered while the sound is on, and only then.
TEST(UnlockedSkins, ANewSkinIsCheeredWithTheSoundOn)
{
    for (bool audio : {true, false})
    {
        SCOPED_TRACE(audio ? "sound on" : "sound off");
        TestSupport::MenuScreens screens;
        // Changed after the screens are built but before the skin is shown, so the popup has to go
        // by the preference at the time it opens.
        Preferences::SetAudio(audio);
        UnlockedSkinPopup& popup = *screens.GameScene().FindComponent<UnlockedSkinPopup>(true);
        screens.Save().UnlockSkin(Skinnable::Eye, 3);
        auto present = [&]() -> Engine::Task<> {
            co_await screens.Game().Resolve<IUnlockedSkinsShower>().ShowUnlockedSkins();
        };
        present();
        screens.Settle();
        ASSERT_TRUE(popup.IsVisible());
        EXPECT_EQ(popup.GetGameObject().GetComponent<Engine::AudioSource>()->IsPlaying(), audio);
        // Dismissing the popup lets the coroutine finish while the objects it refers to still
        // exist.
        ASSERT_TRUE(screens.Press("Continue"));
        screens.Settle();
    }
}
