#pragma once
#include <string>

namespace Zarnith
{
class ErrorsToShow;
class LoginChecker;
class SaveController;

// Turns failures of the game-wide services into errors for the player: a failed daily login, and
// progress that could not be saved (once per streak of failed saves), progress that could not be
// read at all (once: the next start finds the new save).
class ErrorSystem
{
public:
    static constexpr const char* kSaveFailedTitle = "Progress not saved";
    static constexpr const char* kSaveFailedMessage = "Progress could not be saved: {0}";
    static constexpr const char* kProgressLostTitle = "Progress not read";
    static constexpr const char* kProgressLostMessage =
        "The saved progress and its backup could not be read, so the game starts anew. The files are kept as {0}.";

    ErrorSystem(ErrorsToShow& errors, LoginChecker& loginChecker, SaveController& saveController);
    ~ErrorSystem();
    ErrorSystem(const ErrorSystem&) = delete;
    ErrorSystem& operator=(const ErrorSystem&) = delete;

private:
    void OnDailyLoginFailed();
    void OnSaveFailed(const std::string& reason);
    void OnSavingRecovered() { m_saveFailureShown = false; }

    ErrorsToShow& m_errors;
    LoginChecker& m_loginChecker;
    SaveController& m_saveController;
    bool m_saveFailureShown = false;
};
} // namespace Zarnith
