#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Ads/ShowOptions.h"

namespace Zarnith
{
// A replay file that cannot be used; Kind says why, so callers can tell a damaged file from one
// of another build.
class ReplayError : public std::runtime_error
{
public:
    enum class Kind
    {
        Damaged,      // not a replay, cut short, or a field out of range
        OtherVersion, // a format or simulation of another build
    };
    ReplayError(Kind kind, const std::string& message) : std::runtime_error(message), m_kind(kind) {}
    Kind GetKind() const { return m_kind; }

private:
    Kind m_kind;
};

// One run, as the simulation needs it to play the run again, and what the run claims to have
// reached. Times are integer microseconds of real time from the first frame in Setup.
struct Replay
{
    using Json = nlohmann::ordered_json;

    static constexpr int kFormatVersion = 1;
    // Bumped whenever a change to the simulation can change the outcome of recorded taps.
    static constexpr int kSimulationVersion = 2;
    static constexpr const char* kFormatName = "zarnith-replay";
    static constexpr const char* kExtension = ".zreplay";
    // A replay file larger than this is not read (an hour of taps is a few hundred KiB).
    static constexpr std::size_t kLongestFile = 16u << 20;

    struct PlayedLevel
    {
        int id = 0;
        std::string text;
        float secondsPerInterval = 0.5f;
        Json quest; // null: never complete
    };
    struct Pause
    {
        std::int64_t from = 0;
        std::int64_t to = 0;
    };
    // A press of the continue offer's button at the moment it settled: Cancel, or Continue with
    // the outcome of its video; only a Finished video buys the continue, any other leaves the
    // offer up for the next answer.
    struct Answer
    {
        RestartAction action = RestartAction::Cancel;
        std::int64_t at = 0;
        Ads::ShowResult video = Ads::ShowResult::Finished;
    };
    struct Claim
    {
        GameplayResult result = GameplayResult::InProgress;
        std::int64_t score = 0;
        std::int64_t endTime = 0;
        std::string stateHash; // 16 hexadecimal digits
    };

    int simulationVersion = kSimulationVersion;
    std::string runId; // 32 hexadecimal digits, unique per run
    std::string date;  // UTC, "2026-12-25T14:50:00Z"
    std::string playerId;
    std::string playerName;
    GameplayType mode = GameplayType::Survival;
    GameplayMode gameplayMode = GameplayMode::Normal;
    std::optional<PlayedLevel> level; // none in survival
    std::uint32_t seed = 0;
    std::int64_t inputOffset = 0; // the player's, which shifted every tap's judgement
    static constexpr std::int64_t kMostInputOffset = 500000;
    std::string settingsHash;
    Json settingsValues = Json::object(); // record -> field -> value, where they differ from the shipped file
    double frameRate = 60.0;              // of the recording
    std::vector<std::int64_t> taps;       // ascending
    std::vector<Pause> pauses;
    std::vector<Answer> answers;
    // When the player gave the run up with the restart key: it ended there, as a loss.
    std::optional<std::int64_t> abandonedAt;
    Claim claim;

    // Throws ReplayError.
    static Replay Parse(std::string_view bytes);
    std::string Encode() const;

    // "survival", "level-3-normal", "level-3-spiral"; a player's level (id 0) is
    // "custom-<its level id>-normal" or "-spiral".
    std::string Board() const;
    double Seconds() const { return static_cast<double>(claim.endTime) / 1e6; }

    static std::int64_t Microseconds(double seconds);
    static double Seconds(std::int64_t microseconds) { return static_cast<double>(microseconds) / 1e6; }
    static const char* ToString(GameplayType mode);
    static const char* ToString(GameplayMode mode);
    static std::optional<GameplayResult> ResultNamed(std::string_view name);
};
} // namespace Zarnith
