#pragma once
#include <string>

#include "Platform/Engine/Tasks/Lifetime.h"
#include "Services/ILeaderboardsController.h"

namespace Zarnith
{
class IGameServices;
class SaveController;

// The leaderboard through the platform's game services. An operation that needs a sign-in waits
// for it; only the latest such operation waits (a newer one replaces it).
class LeaderboardsController final : public ILeaderboardsController
{
public:
    struct Settings
    {
        std::string LeaderboardId = "survival";
        std::string LeaderboardServer; // "http://host:port" of zarnith-server; empty: the local services only
    };

    static constexpr const char* FailedLoginMessage = "Login couldn't be completed. {0}";
    static constexpr const char* FailedAuthenticationMessage =
        "Please ensure having connectivity, being logged in the Play Store or retry later";
    static constexpr const char* FailedSubmissionMessage = "Submission couldn't be completed. {0}";

    LeaderboardsController(SaveController& save, IGameServices& services, const Settings& settings);

    void SubmitScore(int score) override;
    void ShowLeaderboards() override;
    void CancelRequest() override { m_requestCanceled = true; }

    bool IsWaitingForSignIn() const { return m_actionToDoAfterLogin != Action::None; }

    const Engine::Lifetime& GetLifetime() const { return m_lifetime; }

private:
    enum class Action
    {
        None,
        ShowLeaderboards,
        SubmitScore
    };

    void EnsureLoginThenDo(Action action);
    void Run(Action action);
    void AuthenticationResult(bool success, const std::string& errorMessage);
    void ShowLeaderboardsInternal();
    void SubmitScoreInternal();
    void SubmissionResult(bool success);

    SaveController& m_save;
    IGameServices& m_services;
    Settings m_settings;
    int m_scoreToSubmit = -1;
    Action m_actionToDoAfterLogin = Action::None;
    bool m_requestCanceled = false;
    Engine::Lifetime m_lifetime; // last: the platform's late answers find it gone
};
} // namespace Zarnith
