/*
 * Plays the burst frame by frame and compares snapshots of its particle positions, to show which
 * clock moves it and that a second play reuses the memory of the first. The fixture supplies a
 * real clock and a game clock built on it, a scene and a driver with a fixed frame length. The
 * engine's time scale is shared by the whole process, so the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Effects/ParticleSpiral.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Scenes/Common/UnlockBurst.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameDriver.h"
#include "TimeManagement/GameTime.h"
#include "TimeManagement/ParticleSystemController.h"
#include "TimeManagement/RealTime.h"
#include "TimeManagement/TimeNames.h"
#include "TimeManagement/Times.h"

using namespace Moltrask::TimeManagement;

namespace
{
class UnlockBurstTest : public ::testing::Test
{
protected:
    UnlockBurstTest()
    {
        names.Add<RealTime>();
        names.Add<GameTime>();
    }
    // Runs even when a fatal assertion leaves a test early, so a scale of 0 cannot leak into the
    // next one.
    ~UnlockBurstTest() override { Engine::Time::SetTimeScale(1.0f); }

    Engine::GameObject& Burst()
    {
        Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(scene, "Canvas");
        return Zarnith::UnlockBurst::Build(scene, canvas.Root(), "Burst", {});
    }
    static std::vector<Engine::Vector3> Positions(const Engine::GameObject& burst)
    {
        std::vector<Engine::Vector3> positions;
        for (const Engine::Particle& p : burst.GetComponent<Engine::ParticleSystem>()->Particles())
            positions.push_back(p.position);
        return positions;
    }
    // A different particle count already counts as movement, since sparks were born or died.
    // Otherwise one spark shifted by more than 0.001 in the plane is enough; z is ignored.
    static bool Moved(const std::vector<Engine::Vector3>& before, const std::vector<Engine::Vector3>& after)
    {
        if (before.size() != after.size())
            return true;
        for (std::size_t i = 0; i < before.size(); ++i)
            if (std::hypot(after[i].x - before[i].x, after[i].y - before[i].y) > 1e-3f)
                return true;
        return false;
    }

    // Declaration order matters: the game clock is built from the real one, the times point to
    // both, and the scene comes from the driver.
    RealTime real;
    GameTime game{real};
    Times times{{&real, &game}};
    TimeNames names;
    TestSupport::FrameDriver driver{1.0 / 60.0};
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Popups");
};
} // namespace

TEST_F(UnlockBurstTest, SwirlsInOnRealTimeWhileTheGameStandsStillAndHoldsOnAStoppedGameClock)
{
    Engine::GameObject& burst = Burst();
    burst.SetActive(true);
    driver.Frames(10);
    const std::vector<Engine::Vector3> born = Positions(burst);
    ASSERT_GT(born.size(), 40u);
    // Drawn inward: after a while every spark is nearer the centre than where the sparks are born.
    driver.Frames(30);
    // Taking the maximum means a single spark left near the rim fails the check.
    float farthest = 0.0f;
    for (const Engine::Vector3& p : Positions(burst))
        farthest = std::max(farthest, std::hypot(p.x, p.y));
    EXPECT_LT(farthest, Zarnith::UnlockBurst::Shape{}.outerRadius * 0.8f);

    // A dialog shows while the game's time stands still: the sparks go on.
    Engine::Time::SetTimeScale(0.0f);
    std::vector<Engine::Vector3> before = Positions(burst);
    driver.Frames(5);
    EXPECT_TRUE(Moved(before, Positions(burst)));

    // The same burst on the game clock holds still at scale 0 and goes on when time runs again.
    burst.SetActive(false);
    // Here 2 selects the game clock, the second one added. The switch is made while the burst is
    // inactive, so the whole next play runs on it.
    burst.GetComponent<ParticleSystemController>()->SetTargetTime(2);
    burst.SetActive(true);
    Engine::Time::SetTimeScale(1.0f);
    driver.Frames(5);
    Engine::Time::SetTimeScale(0.0f);
    before = Positions(burst);
    // Two empty snapshots would compare as unmoved, so there have to be sparks before holding
    // still proves anything.
    ASSERT_FALSE(before.empty());
    driver.Frames(5);
    EXPECT_FALSE(Moved(before, Positions(burst)));
    Engine::Time::SetTimeScale(1.0f);
    driver.Frames(2);
    EXPECT_TRUE(Moved(before, Positions(burst)));
}

TEST_F(UnlockBurstTest, ABurstPlayedAgainAllocatesNothingAndNeverOutgrowsItsBuffer)
{
    // Created before the burst, so that warnings from building it and from both plays are
    // captured.
    Engine::LogCapture log;
    Engine::GameObject& burst = Burst();
    burst.SetActive(true);
    driver.Frames(120); // warm-up: one whole burst
    burst.SetActive(false);
    // Counting starts after the first play is switched off and before the second is switched on,
    // so the cost of activating again is included.
    TestSupport::AllocationScope allocations;
    burst.SetActive(true);
    driver.Frames(120);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(burst.GetComponent<Moltrask::Zarnith::ParticleSpiral>()->BufferLength(),
              Zarnith::UnlockBurst::Shape{}.maxParticles);
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "particles needed"));
}
