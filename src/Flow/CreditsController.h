#pragma once
#include "Common/BackButtonUtility.h"
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class DataConsentPopup;
class GameController;

// The credits screen: back to the main menu, and the privacy choice.
class CreditsController final : public Engine::Component
{
public:
    void Initialize(GameController& gameController, DataConsentPopup& dataConsentPopup);

    // Bound to the privacy button.
    void ShowPrivacyPolicy();
    // Bound to the back button and the back key.
    void Back();

protected:
    void OnDestroy() override;

private:
    GameController* m_gameController = nullptr;
    DataConsentPopup* m_dataConsentPopup = nullptr;
    Moltrask::BackButtonUtility::Token m_backHandler = 0;
};
} // namespace Zarnith
