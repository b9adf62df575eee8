/*
 * Hands a replay theatre byte strings it must turn down and checks the reason it gives for each.
 * One short recorded run supplies a good replay, which is then cut short or altered and encoded
 * again. The theatre is registered with a live scene manager, so the test can also see that no
 * game scene was loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "Harnesses/ReplayTheatre.h"
#include "Harnesses/Scenario.h"
#include "Harnesses/ScenarioRunner.h"
#include "Platform/Engine/SceneManager.h"
#include "Replays/Replay.h"
#include "Scenes/Game/GameScene.h"
#include "Support/FrameDriver.h"

using namespace Zarnith;

namespace
{
// Replays are recorded by running a scenario, so the run must finish before the result is read. If
// none was recorded the check fails, and an empty replay is returned so the caller can carry on.
Replay Recorded()
{
    ScenarioRunner runner(Scenario::Parse(R"({"mode": "Survival", "autoplay": true, "seed": 4, "maxSeconds": 2})"), std::nullopt);
    runner.KeepReplays(false);
    runner.Run();
    EXPECT_TRUE(runner.RecordedReplay().has_value());
    return runner.RecordedReplay().value_or(Replay());
}
} // namespace

// A replay the theatre cannot play is refused with the reason, before anything of the game changes.
TEST(ReplayTheatre, AReplayItCannotPlayIsRefusedWithItsReasonAndTheGameStays)
{
    // The variants below start as copies of this one, so each refusal can be traced to what was
    // changed.
    const Replay good = Recorded();
    Replay otherVersion = good;
    otherVersion.simulationVersion = Replay::kSimulationVersion + 1;
    Replay customLevel = good;
    customLevel.mode = GameplayType::Level;
    customLevel.level = Replay::PlayedLevel{99, "A1 B0\n", 0.5f, nullptr};
    Replay badSettings = good;
    badSettings.settingsValues = Replay::Json::parse(R"({"SurvivalTimeScaler": {"FinalSpeedMultiplier": -5}})");

    struct Case
    {
        std::string bytes;
        std::string reason;
    };
    TestSupport::FrameDriver driver;
    Engine::SceneManager& scenes = driver.App().GetSceneManager();
    const std::shared_ptr<ReplayTheatre> theatre = ReplayTheatre::Register(scenes, GameLaunch{});
    for (const Case& c : {Case{"not a replay", "cannot be played"}, Case{good.Encode().substr(0, 40), "cannot be played"},
                          Case{otherVersion.Encode(), "another version"}, Case{customLevel.Encode(), "does not have"},
                          Case{badSettings.Encode(), "settings cannot be played"}})
    {
        const std::optional<std::string> refused = theatre->Watch(c.bytes, IReplayTheatre::ChosenOn::Leaderboard);
        // Stops the test here, since the next line reads the reason out of the optional.
        ASSERT_TRUE(refused.has_value()) << c.reason;
        EXPECT_NE(refused->find(c.reason), std::string::npos) << *refused;
        EXPECT_FALSE(theatre->Watching());
    }
    // One frame passes first, so a load that was requested but not yet carried out would show as
    // well.
    driver.Frame();
    EXPECT_FALSE(scenes.IsLoaded(GameScene::kName));
}
