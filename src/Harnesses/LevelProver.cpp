#include "Harnesses/LevelProver.h"

#include <fmt/format.h>

#include "Gameplay/Levels/LevelUtility.h"
#include "Harnesses/ScenarioRunner.h"

namespace Zarnith
{
namespace
{
// The bot's run is the level's length and a little more: the last arrivals come five beats after
// the last move, and the result a moment after that (the tail also covers the start of the run).
constexpr double kArrivalBeats = 5.0;
constexpr double kTailSeconds = 30.0;
constexpr std::uint32_t kSeed = 1;
} // namespace

LevelProver::Outcome LevelProver::Prove(const LevelFile& level)
{
    Scenario scenario;
    scenario.mode = GameplayType::Level;
    scenario.gameplayMode = GameplayMode::Normal;
    scenario.level = Scenario::CustomLevel{level.text, level.secondsPerInterval, Json(), 0};
    scenario.autoplay = true;
    scenario.seed = kSeed;
    const auto moves = static_cast<double>(LevelUtility::LevelFromString(level.text).Moves().size());
    scenario.maxSeconds = (moves + kArrivalBeats) * level.secondsPerInterval + kTailSeconds;
    ScenarioRunner runner(std::move(scenario), std::nullopt);
    runner.KeepReplays(false);
    const Json run = runner.Run();

    Outcome outcome;
    outcome.report = Json{{"result", run["result"]}, {"score", run["score"]}, {"endTime", run["endTime"]}};
    const std::string result = run["result"].get<std::string>();
    if (result == ToString(GameplayResult::LevelCompleted) || result == ToString(GameplayResult::LevelFailed))
    {
        outcome.beaten = true;
        return outcome;
    }
    if (result == ToString(GameplayResult::LevelLost))
    {
        double at = run["endTime"].is_number() ? run["endTime"].get<double>() : 0.0;
        for (const Json& event : run["events"])
            if (event["event"] == "Died")
                at = event["time"].get<double>();
        outcome.reason = fmt::format("the bot cannot beat this level: an enemy gets in at {:.2f} s", at);
    }
    else
        outcome.reason = "the bot does not reach the level's end";
    return outcome;
}
} // namespace Zarnith
