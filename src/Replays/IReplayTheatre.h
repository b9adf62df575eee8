#pragma once
#include <optional>
#include <string>

namespace Zarnith
{
// Plays a replay inside the running game and brings the player back to the leaderboard once its
// run is over.
class IReplayTheatre
{
public:
    virtual ~IReplayTheatre() = default;

    // Starts watching the replay in these bytes (from the next frame on); the reason when it cannot
    // be played, and then nothing changes.
    virtual std::optional<std::string> Watch(const std::string& replay) = 0;
    // Ends the watch: the game comes back as it was, at the leaderboard.
    virtual void Return() = 0;
    // True from Watch until Return.
    virtual bool Watching() const = 0;
};
} // namespace Zarnith
