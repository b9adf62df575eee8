/*
 * Runs a leaderboard operation at once when the player is signed in, and otherwise stores it and
 * asks for a sign-in. The answer arrives in AuthenticationResult, which hands the stored operation
 * to the same Run as the direct path. The score travels in m_scoreToSubmit, apart from the action.
 */
#include "Services/LeaderboardsController.h"

#include "Platform/Engine/Debug.h"
#include "Platform/GameServices/IGameServices.h"

namespace Zarnith
{
LeaderboardsController::LeaderboardsController(SaveController& save, IGameServices& services, const Settings& settings)
    : m_save(save), m_services(services), m_settings(settings)
{
}

void LeaderboardsController::SubmitScore(int score)
{
    // Kept in a field because the report may have to wait for the sign-in. If 100 and then 250
    // come before the answer, 250 is reported.
    m_scoreToSubmit = score;
    EnsureLoginThenDo(Action::SubmitScore);
}

void LeaderboardsController::ShowLeaderboards() { EnsureLoginThenDo(Action::ShowLeaderboards); }

void LeaderboardsController::EnsureLoginThenDo(Action action)
{
    if (m_services.IsSignedIn())
    {
        Run(action);
        return;
    }
    // A new request revokes an earlier CancelRequest.
    m_requestCanceled = false;
    m_actionToDoAfterLogin = action;
    m_services.SignIn([alive = m_lifetime.Token(), this](bool success, const std::string& error) {
        // The answer may come after destruction, so the token is checked before any member is
        // touched.
        if (alive.IsAlive())
            AuthenticationResult(success, error);
    });
}

void LeaderboardsController::Run(Action action)
{
    if (action == Action::ShowLeaderboards)
        ShowLeaderboardsInternal();
    else if (action == Action::SubmitScore)
        SubmitScoreInternal();
}

void LeaderboardsController::AuthenticationResult(bool success, const std::string&)
{
    if (m_requestCanceled)
        return;
    if (!success)
    {
        ErrorOccurred.Raise(FailedAuthenticationMessage);
        return;
    }
    // Taken and cleared before it runs, so a second sign-in answer finds None and Run does
    // nothing.
    const Action waiting = m_actionToDoAfterLogin;
    m_actionToDoAfterLogin = Action::None;
    Run(waiting);
}

void LeaderboardsController::ShowLeaderboardsInternal()
{
    m_services.ShowLeaderboard(m_settings.LeaderboardId);
    LeaderboardsShown.Raise();
}

void LeaderboardsController::SubmitScoreInternal()
{
    Engine::Debug::Log("ReportScore: {0}", m_scoreToSubmit);
    m_services.ReportScore({m_settings.LeaderboardId, static_cast<std::int64_t>(m_scoreToSubmit), "Normal"},
                           [alive = m_lifetime.Token(), this](bool success) {
                               if (alive.IsAlive())
                                   SubmissionResult(success);
                           });
}

void LeaderboardsController::SubmissionResult(bool success)
{
    if (!success)
        ErrorOccurred.Raise(Engine::Debug::Format(FailedSubmissionMessage, ""));
}
} // namespace Zarnith
