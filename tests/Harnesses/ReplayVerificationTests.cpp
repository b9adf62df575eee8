#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "Harnesses/ReplayVerifier.h"
#include "Harnesses/ScenarioRunner.h"
#include "Gameplay/Core/RunSeed.h"
#include "Scenes/Game/GameSettings.h"
#include "Platform/Engine/Random/XorShiftRandom.h"

using namespace Zarnith;

namespace
{
Replay Record(const std::string& scenario)
{
    ScenarioRunner runner(Scenario::Parse(scenario), std::nullopt);
    runner.KeepReplays(false);
    runner.Run();
    EXPECT_TRUE(runner.RecordedReplay().has_value()) << scenario;
    return runner.RecordedReplay().value_or(Replay());
}

// A run whose taps the bot chose and whose end it reached: a pause and a second chance on the way.
// The offer comes at 6.4 s; its first video is skipped, the second watched to its end (6 s), and
// the last taps come after it.
const char* const kSurvivalWithPauseAndContinue =
    R"({"mode": "Survival", "seed": 5, "taps": [0.5, 1.0, 1.7, 2.2, 3.1, 3.9, 4.4, 5.6, 6.1, 15.6, 16.1, 16.8],
        "pauses": [[2.5, 4.0]], "continue": [{"answer": "Continue", "video": "Skipped"}, "Continue"], "maxSeconds": 60})";
} // namespace

// Recorded at 60 frames a second, every shipped level in both modes plays again to the same state
// at its own frame rate and at 30, 144 and 240.
class EveryShippedLevel : public testing::TestWithParam<std::tuple<const char*, double>>
{
};

TEST_P(EveryShippedLevel, PlaysAgainToWhatItClaimsAtAnyFrameRate)
{
    const auto [mode, frameRate] = GetParam();
    const ReplayVerifier verifier;
    const GameSettings settings = GameSettings::LoadFromResources();
    for (const Level& level : settings.Levels())
    {
        SCOPED_TRACE("level " + std::to_string(level.Id()) + " " + mode);
        const Replay replay = Record(R"({"mode": "Level", "autoplay": true, "seed": 3, "gameplayMode": ")" +
                                     std::string(mode) + R"(", "levelId": )" + std::to_string(level.Id()) + "}");
        EXPECT_EQ(replay.claim.result, GameplayResult::LevelCompleted);
        ASSERT_TRUE(replay.level.has_value());
        EXPECT_FALSE(replay.taps.empty());
        const ReplayVerifier::Outcome outcome = verifier.Verify(Replay::Parse(replay.Encode()), frameRate);
        EXPECT_TRUE(outcome.matches) << outcome.mismatch;
        EXPECT_EQ(outcome.report["score"], replay.claim.score);
    }
}

INSTANTIATE_TEST_SUITE_P(ReplayVerification, EveryShippedLevel,
                         testing::Combine(testing::Values("Normal", "Spiral"), testing::Values(30.0, 60.0, 144.0, 240.0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "At" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

TEST(ReplayVerification, PausesAndContinueAnswersReplay)
{
    const Replay replay = Record(kSurvivalWithPauseAndContinue);
    // The player's pause, then the count-in the continue brought.
    ASSERT_EQ(replay.pauses.size(), 2u);
    EXPECT_EQ(replay.pauses[0].from, 2500000);
    EXPECT_EQ(replay.pauses[0].to, 4000000);
    ASSERT_EQ(replay.answers.size(), 2u);
    EXPECT_EQ(replay.pauses[1].from, replay.answers[1].at);
    EXPECT_GT(replay.pauses[1].to, replay.pauses[1].from + 1000000);
    EXPECT_EQ(replay.answers[0].action, RestartAction::Continue);
    EXPECT_EQ(replay.answers[0].video, Ads::ShowResult::Skipped);
    EXPECT_EQ(replay.answers[1].action, RestartAction::Continue);
    EXPECT_EQ(replay.answers[1].video, Ads::ShowResult::Finished);
    // Bought by the video's end, not by the press six seconds before it.
    EXPECT_GT(replay.answers[1].at, replay.answers[0].at + 6000000);
    EXPECT_EQ(replay.claim.result, GameplayResult::SurvivalLost);
    // The taps made while paused changed nothing and are not part of the run.
    EXPECT_EQ(replay.taps.size(), 10u);

    const ReplayVerifier verifier;
    const Replay read = Replay::Parse(replay.Encode());
    for (double frameRate : {30.0, 60.0, 144.0})
    {
        const ReplayVerifier::Outcome outcome = verifier.Verify(read, frameRate);
        EXPECT_TRUE(outcome.matches) << frameRate << " fps: " << outcome.mismatch;
    }
    Replay unpaused = replay;
    unpaused.pauses.clear();
    EXPECT_FALSE(verifier.Verify(unpaused).matches);
    // The skipped video played again as watched buys the continue there, seconds too early.
    Replay watched = replay;
    watched.answers[0].video = Ads::ShowResult::Finished;
    EXPECT_FALSE(verifier.Verify(watched).matches);
}

// The window's focus lost mid-run and back: the pause ends when the count-in lets the run go on,
// off the frame grid in survival (its beat shortens as it speeds up), and the replay plays again to
// the same state at any frame rate.
TEST(ReplayVerification, AFocusLossPauseWithItsCountInReplays)
{
    const Replay replay = Record(R"({"mode": "Survival", "seed": 5, "autoplay": true, "maxSeconds": 40,
        "actions": [{"time": 6.0, "window": "focusLost"}, {"time": 7.5, "window": "focusGained"}]})");
    ASSERT_EQ(replay.pauses.size(), 1u);
    EXPECT_EQ(replay.pauses[0].from, 6000000);
    // Three beats of survival's 0.55 s, shorter at the run's speed by then (at most 1.6 times).
    const std::int64_t countIn = replay.pauses[0].to - 7500000;
    EXPECT_GE(countIn, 1650000 / 1.6);
    EXPECT_LT(countIn, 1650000);
    EXPECT_NE(countIn % 16667, 0) << "not on a frame: the resume is the beat's own moment";
    const ReplayVerifier verifier;
    for (const double frameRate : {30.0, 60.0, 144.0})
    {
        const ReplayVerifier::Outcome outcome = verifier.Verify(Replay::Parse(replay.Encode()), frameRate);
        EXPECT_TRUE(outcome.matches) << frameRate << ": " << outcome.mismatch;
    }
}

// The player's input offset shifted every tap's judgement: the replay keeps it and its playback
// judges with it, not with the verifier's (none).
TEST(ReplayVerification, TheInputOffsetTravelsInTheReplay)
{
    const Replay replay = Record(R"({"mode": "Level", "levelId": 1, "seed": 5, "inputOffset": 0.123,
        "taps": [0.5, 1.22, 1.53, 1.84, 2.15, 2.46, 2.77, 3.08, 3.39, 3.7, 4.01, 4.32, 4.63, 4.94]})");
    EXPECT_EQ(replay.inputOffset, 123000);
    const ReplayVerifier verifier;
    const ReplayVerifier::Outcome outcome = verifier.Verify(Replay::Parse(replay.Encode()));
    EXPECT_TRUE(outcome.matches) << outcome.mismatch;
    Replay withoutOffset = replay;
    withoutOffset.inputOffset = 0;
    EXPECT_FALSE(verifier.Verify(withoutOffset).matches);
}

TEST(ReplayVerification, ATamperedReplayDoesNotMatch)
{
    const ReplayVerifier verifier;
    const Replay replay = Record(R"({"mode": "Level", "autoplay": true, "seed": 2, "levelId": 4})");
    ASSERT_TRUE(verifier.Verify(replay).matches);

    Replay moved = replay;
    moved.taps[moved.taps.size() / 2] += 40000; // one tap 40 ms late
    Replay scored = replay;
    scored.claim.score += 10;
    Replay hashed = replay;
    hashed.claim.stateHash = "0000000000000000";
    Replay dropped = replay;
    dropped.taps.pop_back();
    for (const Replay* tampered : {&moved, &scored, &hashed, &dropped})
    {
        const ReplayVerifier::Outcome outcome = verifier.Verify(*tampered);
        EXPECT_FALSE(outcome.matches);
        EXPECT_FALSE(outcome.mismatch.empty());
        EXPECT_EQ(outcome.report["matches"], false);
    }
    EXPECT_NE(verifier.Verify(scored).mismatch.find("the run scores"), std::string::npos);
}

TEST(ReplayVerification, AReplayOfAnotherBuildsLevelOrSettingsIsRefused)
{
    const ReplayVerifier verifier;
    const Replay replay = Record(R"({"mode": "Level", "autoplay": true, "seed": 2, "levelId": 2,
                                     "settings": {"ScoreSystem": {"MaxCombo": 3}}})");
    EXPECT_EQ(replay.settingsValues, Replay::Json::parse(R"({"ScoreSystem": {"MaxCombo": 3}})"));
    EXPECT_TRUE(verifier.Verify(replay).matches);

    Replay level = replay;
    level.level->text += "A0\n";
    Replay settings = replay;
    settings.settingsHash = "0123456789abcdef";
    for (const Replay* other : {&level, &settings})
        try
        {
            verifier.Verify(*other);
            ADD_FAILURE() << "verified a replay of another build";
        }
        catch (const ReplayError& error)
        {
            EXPECT_EQ(error.GetKind(), ReplayError::Kind::OtherVersion) << error.what();
        }
}

TEST(ReplayVerification, ACustomLevelTravelsInItsReplay)
{
    const Replay replay = Record(R"({"mode": "Level", "autoplay": true, "level": {"text": "A0 B1\nC0 D1\n",
        "secondsPerInterval": 0.4, "id": 900,
        "quest": {"Kind": "GameplayQuantityQuest", "Number": "BonusCollected", "Comparison": "AtLeast", "Quantity": 2, "Type": "Level"}}})");
    ASSERT_TRUE(replay.level.has_value());
    EXPECT_EQ(replay.level->id, 900);
    EXPECT_EQ(replay.level->text, "A0 B1\nC0 D1\n");
    EXPECT_FALSE(replay.level->quest.is_null());
    EXPECT_EQ(replay.claim.result, GameplayResult::LevelCompleted);
    EXPECT_TRUE(ReplayVerifier().Verify(replay).matches);
}

// A survival run stopped at ten minutes claims what it reached by then, and plays again to it at
// 30, 60, 144 and 240 frames a second.
TEST(ReplayVerification, TenMinutesOfSurvivalPlayAgainToTheSameStateAtAnyFrameRate)
{
    const Replay replay = Record(R"({"mode": "Survival", "autoplay": true, "seed": 11, "maxSeconds": 600})");
    EXPECT_EQ(replay.claim.result, GameplayResult::InProgress);
    EXPECT_GE(replay.Seconds(), 600.0);
    EXPECT_GT(replay.taps.size(), 500u);
    const ReplayVerifier verifier;
    for (double frameRate : {30.0, 60.0, 144.0, 240.0})
    {
        const ReplayVerifier::Outcome outcome = verifier.Verify(Replay::Parse(replay.Encode()), frameRate);
        EXPECT_TRUE(outcome.matches) << frameRate << " frames a second: " << outcome.mismatch;
    }
}

TEST(RunSeed, TheFirstRunTakesTheLaunchSeedAndLaterRunsDrawTheirOwn)
{
    Engine::XorShiftRandom random(1);
    RunSeed seed(random, 42u);
    seed.Restart();
    EXPECT_EQ(seed.Current(), 42u);
    EXPECT_EQ(random.NextUInt(), Engine::XorShiftRandom(42u).NextUInt());
    seed.Restart();
    const std::uint32_t second = seed.Current();
    // The generator restarts from the drawn seed: the run depends on it alone.
    Engine::XorShiftRandom again(second);
    EXPECT_EQ(random.NextUInt(), again.NextUInt());
    seed.Restart();
    EXPECT_NE(seed.Current(), second);
}
