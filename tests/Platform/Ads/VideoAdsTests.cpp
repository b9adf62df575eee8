/*
 * Drives the video and banner ads frame by frame and checks that each request gets the right
 * answer at the right time. The fixture holds a frame driver, a scene for the cards, at most one
 * video network and a results vector that the show callback appends to. A test builds the network,
 * calls Show, steps frames with key presses in between, then compares the whole vector, so a
 * missing, repeated or misordered answer fails alike. The banner test borrows only the scene and
 * driver, and the device id test works on a temporary folder without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Platform/Ads/BannerAds.h"
#include "Platform/Ads/DeviceId.h"
#include "Platform/Ads/VideoAds.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Support/FrameDriver.h"

using Ads::PlacementAvailability;
using Ads::ShowResult;
using Ads::VideoAds;

namespace
{
class VideoAdsTest : public ::testing::Test
{
protected:
    // Runs before the members are destroyed, so a card that answers while its scene unloads still
    // finds the network and the results vector alive.
    void TearDown() override { driver.App().GetSceneManager().UnloadAllNow(); }

    // Builds a fresh initialized network in place of the previous one. emplace destroys the old
    // network first, so a reference returned by an earlier call is dead after the next.
    VideoAds& Network(PlacementAvailability availability = PlacementAvailability::Ready)
    {
        Ads::AdsConfiguration configuration;
        configuration.placements = availability;
        // The run times in the tests hang on these two numbers: 4 seconds is past the countdown
        // but short of the end, and 7 seconds is past the end.
        configuration.videoSeconds = 6.0f;
        configuration.skipAfterSeconds = 3.0f;
        ads.emplace(configuration, &scene);
        ads->Initialize("game", false);
        return *ads;
    }

    // The callback captures the fixture, so the answers of several shows land in one vector in the
    // order they arrive.
    Ads::ShowOptions Recording() { return {"player", [this](ShowResult result) { results.push_back(result); }}; }

    // Down and up get a frame each, so the press is seen on its own and the key is no longer held
    // when the next press comes. A call therefore advances time by two frames.
    void PressAndRelease(Engine::KeyCode key = Engine::KeyCode::Escape)
    {
        driver.App().GetInput().QueueKeyDown(key);
        driver.Frame();
        driver.App().GetInput().QueueKeyUp(key);
        driver.Frame();
    }

    // Declared first because the scene below is created from it during construction.
    TestSupport::FrameDriver driver;
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Game");
    std::optional<VideoAds> ads;
    std::vector<ShowResult> results;
};
} // namespace

TEST_F(VideoAdsTest, EveryShowAnswersExactlyOnceOnALaterFrame)
{
    struct Case
    {
        const char* name;
        PlacementAvailability availability;
        const char* placement;
        bool pressEscapeAt4s;
        // Time to run after the optional Escape press, before the extra ten seconds that every
        // case gets.
        double runSeconds;
        ShowResult expected;
    };
    const Case cases[] = {
        {"watched to the end", PlacementAvailability::Ready, VideoAds::kInterstitial, false, 7.0, ShowResult::Finished},
        {"rewarded to the end", PlacementAvailability::Ready, VideoAds::kMuteRewarded, false, 7.0, ShowResult::Finished},
        {"skipped after the countdown", PlacementAvailability::Ready, VideoAds::kInterstitial, true, 1.0,
         ShowResult::Skipped},
        {"rewarded closed early", PlacementAvailability::Ready, VideoAds::kRewarded, true, 1.0, ShowResult::Skipped},
        {"failing network", PlacementAvailability::Fail, VideoAds::kInterstitial, false, 7.0, ShowResult::Failed},
        {"nothing to show", PlacementAvailability::Unavailable, VideoAds::kRewarded, false, 7.0, ShowResult::Failed},
        {"unknown placement", PlacementAvailability::Ready, "banner", false, 7.0, ShowResult::Failed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The vector outlives a case, so the answer of the previous one has to go first.
        results.clear();
        VideoAds& network = Network(c.availability);
        network.Show(c.placement, Recording());
        // Holds for the failing cases too: a caller is not called back while still inside Show.
        EXPECT_TRUE(results.empty()) << "answered within the request";
        if (c.pressEscapeAt4s)
        {
            // The press comes at about 4 seconds and the case then runs 1 more, to about 5. The
            // video would end at 6, so a Skipped result can only come from the key.
            driver.RunFor(4.0);
            PressAndRelease();
        }
        driver.RunFor(c.runSeconds);
        driver.RunFor(10.0); // nothing more comes
        EXPECT_EQ(results, std::vector<ShowResult>{c.expected});
        EXPECT_FALSE(network.IsShowing());
        ads.reset();
    }
}

TEST_F(VideoAdsTest, EscapeDuringTheCountdownDoesNotSkipAndPressesNeverReachBelow)
{
    VideoAds& network = Network();
    EXPECT_TRUE(network.IsReady(VideoAds::kInterstitial));
    network.Show(VideoAds::kInterstitial, Recording());
    EXPECT_FALSE(network.IsReady(VideoAds::kInterstitial)) << "one card at a time";
    // The press falls within the first few frames, long before the 3 second countdown is over.
    driver.Frame();
    PressAndRelease();
    driver.RunFor(1.0);
    EXPECT_TRUE(network.IsShowing());
    EXPECT_TRUE(results.empty());
    // A second request while the card is up fails on its own; the first still finishes.
    network.Show(VideoAds::kRewarded, Recording());
    driver.Frame();
    // Only the second request has been answered here; the first video is still playing, so its
    // Finished comes later and lands behind this entry.
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    // With the second already run this makes about 7 seconds, past the 6 second end.
    driver.RunFor(6.0);
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Finished}));
}

// The back keys the player chose skip, and Escape, no longer one of them, does not.
TEST_F(VideoAdsTest, TheBackKeysSkipAfterTheCountdown)
{
    // Replaces the whole set of back keys rather than adding to it, which is why Escape stops
    // skipping.
    driver.App().GetInput().SetBackKeys({Engine::KeyCode::Backspace});
    VideoAds& network = Network();
    network.Show(VideoAds::kInterstitial, Recording());
    driver.RunFor(4.0);
    PressAndRelease(Engine::KeyCode::Escape);
    driver.Frame();
    EXPECT_TRUE(network.IsShowing());
    PressAndRelease(Engine::KeyCode::Backspace);
    // Ends at about 5 seconds, before the video could finish by itself.
    driver.RunFor(1.0);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
}

TEST_F(VideoAdsTest, AVideoCutShortByTheSceneGoingAwayFails)
{
    VideoAds& network = Network();
    int opened = 0, closed = 0;
    network.Opened.Add([&] { ++opened; });
    network.Closed.Add([&] { ++closed; });
    network.Show(VideoAds::kInterstitial, Recording());
    driver.Frame();
    // Takes the card away from outside, without the network being told through any call of its
    // own.
    Engine::GameObject::Destroy(&network.Card()->GetGameObject());
    driver.Frames(3);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_EQ(opened, 1);
    // Closed is raised for a failed video as well, so listeners that pair it with Opened stay
    // balanced.
    EXPECT_EQ(closed, 1);
    // The placements are still configured as Ready, but losing the card leaves the network with
    // nothing to show on.
    EXPECT_FALSE(network.IsReady(VideoAds::kInterstitial));
}

TEST_F(VideoAdsTest, WithoutASurfaceVideoAdsAreUnsupportedAndStillAnswer)
{
    // The null scene is the missing surface. The network is a local one because the fixture's
    // helper passes its own scene.
    VideoAds network({}, nullptr);
    network.Initialize("game", false);
    EXPECT_FALSE(network.IsSupported());
    EXPECT_FALSE(network.IsReady(VideoAds::kInterstitial));
    network.Show(VideoAds::kInterstitial, Recording());
    driver.Frame();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
}

TEST_F(VideoAdsTest, BannersFillOnALaterFrameAndStayEmptyWhenTheNetworkHasNothing)
{
    for (PlacementAvailability availability : {PlacementAvailability::Ready, PlacementAvailability::Unavailable})
    {
        Ads::AdsConfiguration configuration;
        configuration.placements = availability;
        Ads::BannerAds banners(configuration, &scene, "device");
        // A view exists only after Initialize; an earlier request gives null instead of an empty
        // view.
        EXPECT_EQ(banners.CreateBannerView("unit", Ads::AdSize::SmartBanner, Ads::AdPosition::Top), nullptr)
            << "before Initialize";
        banners.Initialize("application");
        auto view = banners.CreateBannerView("unit", Ads::AdSize::SmartBanner, Ads::AdPosition::Top);
        int loaded = 0, failed = 0;
        view->Loaded.Add([&] { ++loaded; });
        view->FailedToLoad.Add([&](const std::string&) { ++failed; });
        // Show comes before the ad has loaded and is not repeated: the view remembers it and draws
        // once the ad arrives.
        view->Show();
        view->LoadAd(Ads::AdRequestBuilder().AddTestDevice("device").Build());
        EXPECT_FALSE(view->IsDrawn());
        driver.Frames(2);
        const bool ready = availability == PlacementAvailability::Ready;
        EXPECT_EQ(loaded, ready ? 1 : 0);
        // Exactly one of the two events is raised per load, whichever way it goes.
        EXPECT_EQ(failed, ready ? 0 : 1);
        EXPECT_EQ(view->IsDrawn(), ready);
        view->Hide();
        EXPECT_FALSE(view->IsDrawn());
        view->Destroy();
        view->Show(); // a destroyed view does nothing
        EXPECT_FALSE(view->IsDrawn());
    }
}

TEST(DeviceIdTest, IsMadeOnceKeptAndRemadeWhenDamaged)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zarnith-device-id-test";
    // The folder name is fixed, so leftovers of an aborted run would otherwise supply the first
    // id.
    std::filesystem::remove_all(folder);
    const std::string first = Ads::DeviceId::LoadOrCreate(folder);
    EXPECT_TRUE(Ads::DeviceId::IsValid(first)) << first;
    EXPECT_EQ(Ads::DeviceId::LoadOrCreate(folder), first);
    // Asserted, since without the damaged file the rest would compare the id with itself.
    ASSERT_TRUE(Engine::FileSystem::Default().WriteAtomic(folder / Ads::DeviceId::kFileName, "not an id\n"));
    const std::string remade = Ads::DeviceId::LoadOrCreate(folder);
    EXPECT_TRUE(Ads::DeviceId::IsValid(remade));
    // The same process notices the damage, so the id is read from the folder on each call, and a
    // new one is made rather than the old one recalled.
    EXPECT_NE(remade, first);
    EXPECT_EQ(Ads::DeviceId::LoadOrCreate(folder), remade);
    std::filesystem::remove_all(folder);
}

// A recorded outcome answers the next show within the request, with no card; the one after is
// real again, and a placement that is not ready still fails as it would.
TEST_F(VideoAdsTest, ARecordedOutcomeAnswersTheNextShowAtOnceWithoutACard)
{
    VideoAds& network = Network();
    network.AnswerNextShowWith(ShowResult::Skipped);
    network.Show(VideoAds::kRewarded, Recording());
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
    EXPECT_FALSE(network.IsShowing());

    network.Show(VideoAds::kRewarded, Recording());
    // The recorded answer is used up by one show; this request puts up a card before any frame has
    // run.
    EXPECT_TRUE(network.IsShowing());
    driver.RunFor(7.0);
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Finished}));

    results.clear();
    // Destroys the first network, whose reference must not be used from here on.
    VideoAds& empty = Network(PlacementAvailability::Unavailable);
    empty.AnswerNextShowWith(ShowResult::Finished);
    empty.Show(VideoAds::kRewarded, Recording());
    // The recorded Finished does not override a placement that is not ready: the request fails on
    // a later frame, like any other.
    EXPECT_TRUE(results.empty());
    driver.Frame();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
}
