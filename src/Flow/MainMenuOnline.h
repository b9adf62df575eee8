#pragma once
#include <string>

#include "Platform/Engine/Component.h"

namespace Zarnith
{
class ErrorsHelper;
class ErrorsToShow;
class ILeaderboardsController;
class MainMenuController;
class Popup;

// The main menu's side of the online services: its leaderboards button asks the leaderboards
// (or queues the connection error without internet), its popup follows their answers while the
// menu is open, and the waiting errors are shown while it is.
class MainMenuOnline final : public Engine::Component
{
public:
    void SetPopup(Popup& popup) { m_popup = &popup; }
    void Initialize(MainMenuController& menu, ILeaderboardsController& leaderboards, ErrorsToShow& errors,
                    ErrorsHelper& errorsHelper);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowLeaderboards();
    void OnLeaderboardsShown();
    void OnErrorOccurred(const std::string& message);

    Popup* m_popup = nullptr;
    ILeaderboardsController* m_leaderboards = nullptr;
    ErrorsToShow* m_errors = nullptr;
    ErrorsHelper* m_errorsHelper = nullptr;
};
} // namespace Zarnith
