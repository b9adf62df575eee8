#pragma once
#include <string>

#include "Common/Event.h"

namespace Zarnith
{
// The leaderboard of best scores: signs the player in on demand, shows the platform's screen and
// reports scores.
class ILeaderboardsController
{
public:
    virtual ~ILeaderboardsController() = default;
    virtual void SubmitScore(int score) = 0;
    virtual void ShowLeaderboards() = 0;
    // The answer of a sign-in under way is ignored.
    virtual void CancelRequest() = 0;

    Moltrask::Event<> LeaderboardsShown;
    Moltrask::Event<const std::string&> ErrorOccurred;
};
} // namespace Zarnith
