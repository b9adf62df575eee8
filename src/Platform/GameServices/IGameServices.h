#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Maybe.h"
#include "Platform/GameServices/LeaderboardEntry.h"
#include "Platform/GameServices/PlayerProfile.h"

namespace Zarnith
{
// The platform's game services: sign-in of the local player, leaderboards and the player's
// profile. Every callback arrives on the main thread during a later frame, never inside the call
// that asked for it; nothing is called back once the services are gone.
class IGameServices
{
public:
    using SignInCallback = std::function<void(bool success, const std::string& error)>;
    using ReportCallback = std::function<void(bool success)>;
    using ScoresCallback = std::function<void(const Engine::Maybe<std::vector<LeaderboardEntry>>& rows)>;
    using NameCallback = std::function<void(const Engine::Maybe<PlayerProfile>& profile)>;
    using ReplayCallback = std::function<void(const Engine::Maybe<std::string>& replay)>;

    struct ScoreReport
    {
        std::string leaderboardId;
        std::int64_t score = 0;
        std::string mode = "Normal";
    };

    virtual ~IGameServices() = default;

    virtual bool IsSignedIn() const = 0;
    // Signs the local player in; a player already signed in is answered with success.
    virtual void SignIn(SignInCallback callback) = 0;

    // Keeps the better of the reported score and the player's best on that leaderboard.
    virtual void ReportScore(const ScoreReport& report, ReportCallback callback) = 0;
    // The best `limit` rows, best first.
    virtual void LoadScores(const std::string& leaderboardId, int limit, ScoresCallback callback) = 0;

    // The replay file of a row's run (LeaderboardEntry::runId), or an error saying why there is none.
    virtual void LoadReplay(const std::string& runId, ReplayCallback callback) = 0;

    // Asks the platform's leaderboard screen to open; it loads its rows through LoadScores.
    void ShowLeaderboard(const std::string& leaderboardId) { LeaderboardScreenRequested.Raise(leaderboardId); }
    Engine::Event<const std::string&> LeaderboardScreenRequested;

    virtual const PlayerProfile& LocalPlayer() const = 0;
    // The player's new name, or an error saying why it was refused (the old name stays).
    virtual void SetPlayerName(const std::string& name, NameCallback callback) = 0;
};
} // namespace Zarnith
