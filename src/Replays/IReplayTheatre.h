#pragma once
#include <optional>
#include <string>

namespace Zarnith
{
// Plays a replay inside the running game and brings the player back to the screen it was chosen on
// once its run is over.
class IReplayTheatre
{
public:
    virtual ~IReplayTheatre() = default;

    // Where the replay was chosen, and where the player comes back to.
    enum class ChosenOn
    {
        Leaderboard,
        Replays
    };

    // Starts watching the replay in these bytes (from the next frame on); the reason when it cannot
    // be played, and then nothing changes.
    virtual std::optional<std::string> Watch(const std::string& replay, ChosenOn chosenOn) = 0;
    // Ends the watch: the game comes back as it was, at the screen the replay was chosen on.
    virtual void Return() = 0;
    // True from Watch until Return.
    virtual bool Watching() const = 0;
};
} // namespace Zarnith
