/*
 * Connects the main menu to the leaderboards service and turns its answers into popup changes.
 * Initialize subscribes to the service and gives the menu its show and cancel functions. Success
 * hides the popup, an error replaces its text, and a lost connection goes through the error queue
 * that Update asks the helper to show.
 */
#include "Flow/MainMenuOnline.h"

#include "Flow/MainMenuController.h"
#include "Flow/Popup.h"
#include "Platform/Net/NetworkReachability.h"
#include "Flow/ErrorsHelper.h"
#include "Services/ErrorsToShow.h"
#include "Services/ILeaderboardsController.h"

namespace Zarnith
{
void MainMenuOnline::Initialize(MainMenuController& menu, ILeaderboardsController& leaderboards, ErrorsToShow& errors,
                                ErrorsHelper& errorsHelper)
{
    m_leaderboards = &leaderboards;
    m_errors = &errors;
    m_errorsHelper = &errorsHelper;
    m_leaderboards->LeaderboardsShown.Add(this, &MainMenuOnline::OnLeaderboardsShown);
    m_leaderboards->ErrorOccurred.Add(this, &MainMenuOnline::OnErrorOccurred);
    // Both functions capture this component, and the menu calls cancel from its own OnDestroy, so
    // this one must still exist then.
    menu.SetLeaderboards([this] { ShowLeaderboards(); }, [this] { m_leaderboards->CancelRequest(); });
}

void MainMenuOnline::OnDestroy()
{
    if (m_leaderboards != nullptr)
    {
        m_leaderboards->LeaderboardsShown.RemoveAll(this);
        m_leaderboards->ErrorOccurred.RemoveAll(this);
    }
}

void MainMenuOnline::Update()
{
    // The helper runs one pass at a time, so asking every frame never overwrites a shown error.
    if (m_errorsHelper != nullptr)
        m_errorsHelper->ShowErrors();
}

void MainMenuOnline::ShowLeaderboards()
{
    if (!Moltrask::Net::NetworkReachability::IsInternetReachable())
    {
        // The connection can drop after the menu's own check, leaving the loading message up; it
        // goes before the error is queued.
        if (m_popup != nullptr)
            m_popup->Hide();
        m_errors->Enqueue(GameError::ConnectionError);
        return;
    }
    m_leaderboards->ShowLeaderboards();
}

void MainMenuOnline::OnLeaderboardsShown()
{
    if (m_popup != nullptr)
        m_popup->Hide();
}

void MainMenuOnline::OnErrorOccurred(const std::string& message)
{
    if (m_popup != nullptr)
        m_popup->Show("Error", message);
}
} // namespace Zarnith
