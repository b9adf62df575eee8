/*
 * Connects the credits screen to the game controller, the privacy popup and the back key.
 */
#include "Flow/CreditsController.h"

#include "Flow/DataConsentPopup.h"
#include "Flow/GameController.h"

namespace Zarnith
{
void CreditsController::Initialize(GameController& gameController, DataConsentPopup& dataConsentPopup)
{
    m_gameController = &gameController;
    m_dataConsentPopup = &dataConsentPopup;
    // The handler captures this, so the token is kept to remove it when the player goes back or
    // the component is destroyed.
    m_backHandler = Moltrask::BackButtonUtility::PushHandler([this] { Back(); });
}

void CreditsController::ShowPrivacyPolicy() { m_dataConsentPopup->Show(); }

void CreditsController::Back()
{
    Moltrask::BackButtonUtility::RemoveHandler(m_backHandler);
    m_gameController->MainMenu();
}

void CreditsController::OnDestroy() { Moltrask::BackButtonUtility::RemoveHandler(m_backHandler); }
} // namespace Zarnith
