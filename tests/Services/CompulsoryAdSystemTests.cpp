/*
 * Runs a CompulsoryAdSystem over an Ads::VideoAds on a driven clock and checks how every request
 * is answered. The fixture's RequestAt moves the clock to a given time, asks, and then runs on
 * past the video's end, while a RequestFinished handler collects the answers in order in results.
 * Timing in these tests therefore follows the driver's clock, counted from its start. The last
 * test takes the null system, which needs neither a clock nor a scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "Persistence/Preferences.h"
#include "Platform/Ads/VideoAds.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Scene.h"
#include "Services/CompulsoryAdSystem.h"
#include "Services/NullCompulsoryAdSystem.h"
#include "Support/FrameDriver.h"

using Ads::PlacementAvailability;
using Zarnith::CompulsoryAdSystem;
using Result = Zarnith::ICompulsoryAdSystem::Result;

namespace
{
class CompulsoryAdSystemTest : public ::testing::Test
{
protected:
    // The folder is created and set as the data folder before the video service is built. The
    // video lasts 6 s and can be skipped after 3 s, and RequestAt's waits are chosen to fit these
    // two numbers.
    CompulsoryAdSystemTest()
    {
        std::filesystem::create_directories(folder);
        Engine::Paths::SetPersistentDataFolder(folder);
        Ads::AdsConfiguration configuration;
        configuration.videoSeconds = 6.0f;
        configuration.skipAfterSeconds = 3.0f;
        video.emplace(configuration, &scene);
        video->Initialize("game", false);
        system.emplace(settings, *video);
        system->RequestFinished.Add([this](Result result) { results.push_back(result); });
    }
    // The system goes first because it was built on the video service. The scene is unloaded
    // before the folder is deleted, and a failed deletion is ignored so that it cannot fail the
    // test.
    ~CompulsoryAdSystemTest() override
    {
        system.reset();
        video.reset();
        driver.App().GetSceneManager().UnloadAllNow();
        Engine::Paths::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Asks for a video at this many seconds after start-up and lets it run to its end.
    void RequestAt(double seconds, bool skip = false)
    {
        // The argument is a point in time, not a wait. After RequestAt(150) the clock stands at
        // 157, so RequestAt(250) runs 93 s more.
        driver.RunFor(seconds - driver.Clock().Now());
        system->RequestAd();
        if (skip)
        {
            // 3.5 s is past the 3 s skip limit and before the end at 6 s, so the key release does
            // cut the video short. It is queued here and takes effect in the frames run below.
            driver.RunFor(3.5);
            driver.App().GetInput().QueueKeyUp(Engine::KeyCode::Escape);
        }
        // Longer than the whole video, so the answer has arrived when the method returns.
        driver.RunFor(7.0);
    }

    // The test's name is part of the path, so different tests don't share a folder even when they
    // run side by side.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("zarnith-compulsory-ad-" +
                                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    TestSupport::FrameDriver driver{0.25};
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Game");
    CompulsoryAdSystem::Settings settings;
    // Both are optional because they are built in the constructor's body, after the data folder is
    // set, and taken down in a chosen order.
    std::optional<Ads::VideoAds> video;
    std::optional<CompulsoryAdSystem> system;
    std::vector<Result> results;
};
} // namespace

TEST_F(CompulsoryAdSystemTest, WaitsTheIntervalFromStartUpAndAfterEveryVideoWatchedOrSkipped)
{
    ASSERT_FLOAT_EQ(settings.TimeBetweenAds(), 200.0f);
    RequestAt(150.0);
    EXPECT_EQ(results, std::vector<Result>{Result::TooSoon});
    RequestAt(250.0);
    EXPECT_EQ(results.back(), Result::Shown);
    RequestAt(300.0); // 250 s + the video's 6 s: not 200 s yet
    EXPECT_EQ(results.back(), Result::TooSoon);
    // The last video ended at about 256 s, so 204 s have passed.
    RequestAt(460.0, true);
    EXPECT_EQ(results.back(), Result::Shown) << "a skipped video counts as watched";
    // The skip came at about 463.5 s, which leaves some 136 s of the 200 s.
    RequestAt(600.0);
    EXPECT_EQ(results.back(), Result::TooSoon);
    EXPECT_EQ(results.size(), 5u) << "exactly one answer per request";
}

TEST_F(CompulsoryAdSystemTest, AFailedVideoCanBeAskedForAgainAtOnce)
{
    for (PlacementAvailability availability : {PlacementAvailability::Fail, PlacementAvailability::Unavailable})
    {
        SCOPED_TRACE(static_cast<int>(availability));
        results.clear();
        video->SetPlacements(availability);
        // 250 s exceeds the interval, also in the second round, which starts just after a video
        // was shown.
        RequestAt(driver.Clock().Now() + 250.0);
        EXPECT_EQ(results, std::vector<Result>{Result::Failed});
        // A failed video doesn't restart the interval. The next request comes 7 s after the failed
        // one and is still shown.
        EXPECT_TRUE(system->IsReady());
        video->SetPlacements(PlacementAvailability::Ready);
        RequestAt(driver.Clock().Now());
        EXPECT_EQ(results, (std::vector<Result>{Result::Failed, Result::Shown}));
    }
}

TEST_F(CompulsoryAdSystemTest, AContinuePostponesTheNextVideoByTheWholeInterval)
{
    driver.RunFor(190.0);
    system->ResetTimer();
    EXPECT_FLOAT_EQ(system->ElapsedSinceLastAd(), 0.0f);
    RequestAt(250.0);
    EXPECT_EQ(results, std::vector<Result>{Result::TooSoon});
    // 201 s after the reset at 190 s. The refused request at 250 s didn't restart the interval, or
    // this one would be too soon as well.
    RequestAt(391.0);
    EXPECT_EQ(results.back(), Result::Shown);
}

TEST_F(CompulsoryAdSystemTest, ThePlacementFollowsTheAudioPreferenceAtTheRequest)
{
    // Kept and put back at the end, because the preference outlives this test.
    const bool audio = Zarnith::Preferences::Audio();
    std::vector<std::string> shown;
    // The sink refers to the local vector, so it has to be removed before the test ends. Each
    // message is cut before " shown", which leaves the placement's name.
    const int sink = Engine::Debug::AddSink([&shown](const Engine::LogEntry& entry) {
        if (entry.message.starts_with("Video ad placement"))
            shown.push_back(entry.message.substr(0, entry.message.find(" shown")));
    });
    Zarnith::Preferences::SetAudio(false);
    RequestAt(250.0);
    Zarnith::Preferences::SetAudio(true);
    RequestAt(500.0);
    Engine::Debug::RemoveSink(sink);
    Zarnith::Preferences::SetAudio(audio);
    EXPECT_EQ(shown, (std::vector<std::string>{"Video ad placement \"videomute\"", "Video ad placement \"video\""}));
}

// No frames run here, so both answers must arrive inside RequestAd itself.
TEST(NullCompulsoryAdSystemTest, IsNeverReadyAndStillAnswersEveryRequest)
{
    Zarnith::NullCompulsoryAdSystem system;
    std::vector<Result> results;
    system.RequestFinished.Add([&](Result result) { results.push_back(result); });
    EXPECT_FALSE(system.IsReady());
    system.RequestAd();
    system.RequestAd();
    EXPECT_EQ(results, (std::vector<Result>{Result::Failed, Result::Failed}));
}
