#pragma once

namespace Engine
{
class Scene;
}

namespace Zarnith
{
class LeaderboardScreen;

// The objects of the leaderboard screen: a tall dialog with the table's header, a clipped
// scrolling view of recycled row slots, a status line, the Back button and Watch.
class LeaderboardScreenLayout
{
public:
    static LeaderboardScreen& Build(Engine::Scene& scene);
};
} // namespace Zarnith
