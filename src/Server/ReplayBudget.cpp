/*
 * Judges a replay by the numbers it carries, before any frame is simulated. Refusal checks the
 * frame rate, then the pauses, then the length of play, and answers with the first that is out of
 * bounds. TimeFor applies no bounds of its own, so Refusal has to be asked first.
 */
#include "Server/ReplayBudget.h"

#include <algorithm>

#include "Gameplay/Levels/InvalidDataException.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Replays/Replay.h"

namespace Zarnith::Server
{
namespace
{
// About eight times what a frame of simulation costs on one core of a loaded machine.
constexpr std::chrono::microseconds kPerFrame{100};
constexpr std::chrono::seconds kLeastTime{2};

std::int64_t Microseconds(std::chrono::microseconds time) { return time.count(); }

std::int64_t Paused(const Replay& replay)
{
    std::int64_t paused = 0;
    for (const Replay::Pause& pause : replay.pauses)
        paused += pause.to - pause.from;
    return paused;
}
} // namespace

std::optional<std::string> ReplayBudget::Refusal(const Replay& replay)
{
    if (replay.frameRate < kLowestFrameRate || replay.frameRate > kHighestFrameRate)
        return "the frame rate " + std::to_string(replay.frameRate) + " is not one the game records (" +
               std::to_string(static_cast<int>(kLowestFrameRate)) + " to " + std::to_string(static_cast<int>(kHighestFrameRate)) + ")";
    // The pauses come off the claimed end below, so their sum is capped first; otherwise a long
    // claim could pass as mostly pause.
    const std::int64_t paused = Paused(replay);
    if (paused > Microseconds(kLongestPaused))
        return "the run is paused for longer than " + std::to_string(kLongestPaused.count()) + " minutes";
    const std::int64_t played = replay.claim.endTime - paused;
    std::int64_t longest = Microseconds(kLongestSurvival);
    if (replay.level)
    {
        try
        {
            const auto moves = static_cast<double>(LevelUtility::LevelFromString(replay.level->text).Moves().size());
            const auto beats = static_cast<std::int64_t>(moves * replay.level->secondsPerInterval * 1e6);
            // A level of 120 moves at 0.5 s each lasts 60 s, so 120 s with the slack; the longest
            // survival caps the beats before the slack is added.
            longest = std::min(beats, longest) + Microseconds(kLevelSlack);
        }
        catch (const InvalidDataException&)
        {
            return std::string("its level cannot be read");
        }
    }
    if (played > longest)
        return "the run claims " + std::to_string(played / 1000000) + " s of play, more than its " +
               (replay.level ? "level lasts" : "game verifies") + " (" + std::to_string(longest / 1000000) + " s)";
    return std::nullopt;
}

std::chrono::milliseconds ReplayBudget::TimeFor(const Replay& replay)
{
    const double frames = Replay::Seconds(replay.claim.endTime) * replay.frameRate;
    // The least time is added, not a floor: 10 minutes at 60 frames a second are 36000 frames, 3.6
    // s, so 5.6 s in all.
    return kLeastTime + std::chrono::duration_cast<std::chrono::milliseconds>(kPerFrame * frames);
}
} // namespace Zarnith::Server
