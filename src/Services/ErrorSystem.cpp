/*
 * Passes failures of the login and save services on to the queue of errors to show. The
 * constructor subscribes to their events, then picks up what the save controller already recorded,
 * and the destructor unsubscribes.
 */
#include "Services/ErrorSystem.h"

#include "Persistence/SaveController.h"
#include "Platform/Engine/Debug.h"
#include "Services/ErrorsToShow.h"
#include "Services/LoginChecker.h"

namespace Zarnith
{
ErrorSystem::ErrorSystem(ErrorsToShow& errors, LoginChecker& loginChecker, SaveController& saveController)
    : m_errors(errors), m_loginChecker(loginChecker), m_saveController(saveController)
{
    m_loginChecker.DailyLoginFailed.Add(this, &ErrorSystem::OnDailyLoginFailed);
    m_saveController.SaveFailed.Add(this, &ErrorSystem::OnSaveFailed);
    m_saveController.SavingRecovered.Add(this, &ErrorSystem::OnSavingRecovered);
    // A save that could not be read failed while the controller was built, before anyone listened.
    if (const std::optional<std::string>& failure = m_saveController.CurrentFailure())
        OnSaveFailed(*failure);
    // Names of several kept files are joined into one message: "a" and "b" become "a and b".
    if (const std::vector<std::string>& kept = m_saveController.LostProgress(); !kept.empty())
    {
        std::string files;
        for (const std::string& file : kept)
            files += (files.empty() ? "" : " and ") + file;
        m_errors.Enqueue(GameError(kProgressLostTitle, Engine::Debug::Format(kProgressLostMessage, files)));
    }
}

ErrorSystem::~ErrorSystem()
{
    // Both services are used here, so they must outlive this object.
    m_loginChecker.DailyLoginFailed.RemoveAll(this);
    m_saveController.SaveFailed.RemoveAll(this);
    m_saveController.SavingRecovered.RemoveAll(this);
}

void ErrorSystem::OnDailyLoginFailed() { m_errors.Enqueue(GameError::DailyLoginError); }

void ErrorSystem::OnSaveFailed(const std::string& reason)
{
    // Only the first failure of a streak is queued, one found by the constructor included;
    // OnSavingRecovered clears the flag, so the next failure is reported again.
    if (m_saveFailureShown)
        return;
    m_saveFailureShown = true;
    m_errors.Enqueue(GameError(kSaveFailedTitle, Engine::Debug::Format(kSaveFailedMessage, reason)));
}
} // namespace Zarnith
