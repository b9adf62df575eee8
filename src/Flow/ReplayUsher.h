#pragma once
#include <optional>

#include "Common/GameActivity.h"
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class GameController;
class GameplayState;
class ILeaderboardsController;
class IReplayTheatre;

// Leads the player out of a watched replay: the watch ends a moment after its run is over, or as
// soon as the player leaves the play field. In the game that comes back, it opens the leaderboard
// the replay was chosen from once the first screen is up.
class ReplayUsher final : public Engine::Component
{
public:
    static constexpr double kEndPause = 2.5; // real seconds the run's end stays in view

    enum class Role
    {
        EndWatch,
        OpenLeaderboard
    };

    void Initialize(Role role, GameController& controller, IReplayTheatre& theatre, ILeaderboardsController& leaderboards);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameplayStateCreated(GameplayState& state);
    void OnGameplayStateDestroyed();
    void OnGameIsOver();
    void OnActivityChanged(GameActivity previous, GameActivity next);
    double Now() const;

    Role m_role = Role::EndWatch;
    GameController* m_controller = nullptr;
    IReplayTheatre* m_theatre = nullptr;
    ILeaderboardsController* m_leaderboards = nullptr;
    GameplayState* m_state = nullptr;
    std::optional<double> m_endAt;
    bool m_done = false;
};
} // namespace Zarnith
