#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Replays/IReplayTheatre.h"
#include "Scenes/Game/GameLaunch.h"

namespace Engine
{
class SceneManager;
}

namespace Zarnith
{
struct Scenario;

// Watches a replay the way `--replay` plays one, inside the running game: the game is built again
// around the replay (its settings, seed and input) on a data folder of its own ("replays/watching"
// in the player's, emptied before each watch and when the game ends), so the watched run never touches the player's save,
// replays or leaderboards; once it is over the game is built again as it was, on the player's
// folder, and opens at the leaderboard or the Replays screen, where the replay was chosen.
class ReplayTheatre final : public IReplayTheatre, public std::enable_shared_from_this<ReplayTheatre>
{
public:
    ~ReplayTheatre() override;
    ReplayTheatre(const ReplayTheatre&) = delete;
    ReplayTheatre& operator=(const ReplayTheatre&) = delete;

    // Registers the game's scenes for this launch, with a theatre of its own (which the scenes keep).
    static std::shared_ptr<ReplayTheatre> Register(Engine::SceneManager& scenes, GameLaunch launch);
    // What the scenes need to play the run of this scenario of a replay.
    static GameLaunch LaunchOf(const Scenario& scenario, const std::string& shippedSettings);

    static constexpr const char* kFolderName = "watching";

    std::optional<std::string> Watch(const std::string& replay, ChosenOn chosenOn) override;
    void Return() override;
    bool Watching() const override { return m_watching; }

private:
    ReplayTheatre(Engine::SceneManager& scenes, GameLaunch home);
    // Registers the game for this launch (with this theatre in it) and builds it from the next frame.
    void Open(GameLaunch launch);

    Engine::SceneManager& m_scenes;
    GameLaunch m_home;
    std::optional<std::filesystem::path> m_folder; // the watched game's data folder, once there was one
    ChosenOn m_chosenOn = ChosenOn::Leaderboard;
    bool m_watching = false;
    bool m_keptInMemory = false;
};
} // namespace Zarnith
