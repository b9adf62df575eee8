#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace Zarnith
{
struct Replay;
}

namespace Zarnith::Server
{
// What a replay may ask of a verifier, judged before it is played: verifying costs a frame of
// simulation per recorded frame, so the frame rate and the claimed length are bounded by what the
// game records, and each verification gets a time proportional to the frames it claims.
class ReplayBudget
{
public:
    static constexpr double kLowestFrameRate = 24.0;
    static constexpr double kHighestFrameRate = 240.0;
    static constexpr std::chrono::minutes kLongestSurvival{60};
    static constexpr std::chrono::minutes kLongestPaused{15};
    // Past a level's last beat: the setup, the enemies still on their way, the continue offers.
    static constexpr std::chrono::seconds kLevelSlack{60};

    // Why the replay asks for more than a run of the game can; none when it does not.
    static std::optional<std::string> Refusal(const Replay& replay);
    // The wall time its verification may take.
    static std::chrono::milliseconds TimeFor(const Replay& replay);
};
} // namespace Zarnith::Server
