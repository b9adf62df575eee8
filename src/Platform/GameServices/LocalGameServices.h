#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>

#include "Platform/Engine/Tasks/Lifetime.h"
#include "Platform/GameServices/IGameServices.h"
#include "Platform/GameServices/LeaderboardDatabase.h"
#include "Platform/GameServices/PlayerProfileStore.h"

namespace Zarnith
{
// Game services kept on this machine: the profile and the leaderboards live in the data folder,
// and sign-in succeeds or fails as the settings say, after their delay.
class LocalGameServices final : public IGameServices
{
public:
    enum class SignInOutcome : std::int32_t
    {
        Succeed,
        Fail
    };
    struct Settings
    {
        SignInOutcome SignIn = SignInOutcome::Succeed;
        float SignInDelay = 0.5f; // real seconds until sign-in answers
    };

    static constexpr const char* kRefusedSignIn = "The local player could not be signed in";
    static constexpr const char* kNoServerReplay = "This run's replay is kept on the leaderboard server, which is not set";

    LocalGameServices(const Settings& settings, const std::filesystem::path& folder);

    bool IsSignedIn() const override { return m_signedIn; }
    void SignIn(SignInCallback callback) override;
    void ReportScore(const ScoreReport& report, ReportCallback callback) override;
    void LoadScores(const std::string& leaderboardId, int limit, ScoresCallback callback) override;
    // The rows kept here have no server run behind them; their replays are the files of "replays/".
    void LoadReplay(const std::string& runId, ReplayCallback callback) override;
    const PlayerProfile& LocalPlayer() const override { return m_profiles.Profile(); }
    void SetPlayerName(const std::string& name, NameCallback callback) override;

private:
    // Runs the callback on a later frame, after the delay in real seconds; never once this is gone.
    void Deliver(double delay, std::function<void()> callback);

    Settings m_settings;
    PlayerProfileStore m_profiles;
    LeaderboardDatabase m_database;
    bool m_signedIn = false;
    Engine::Lifetime m_lifetime; // last: what waits on it stops before the rest goes
};
} // namespace Zarnith
