/*
 * Stores the player's consent answer and shows it as a check mark. Both answers take the same
 * path: write the preference, redraw the marks from it, hide.
 */
#include "Flow/DataConsentPopup.h"

#include "Platform/Browser/UrlOpener.h"
#include "Platform/Engine/GameObject.h"

namespace Zarnith
{
void DataConsentPopup::Accept() { Answer(DataConsent::Accepted); }

void DataConsentPopup::Decline() { Answer(DataConsent::Declined); }

void DataConsentPopup::Answer(DataConsent consent)
{
    Preferences::SetDataConsent(consent);
    m_choiceMade = true;
    UpdateCheckmarks();
    Hide();
}

void DataConsentPopup::Help()
{
    if (m_privacyUrl)
        Engine::UrlOpener::Open(m_privacyUrl());
}

void DataConsentPopup::BeforeShowing()
{
    UpdateCheckmarks();
    MenuPopup::BeforeShowing();
}

void DataConsentPopup::UpdateCheckmarks()
{
    // Read back from the preferences, so the write in Answer must come first; a value other than
    // these two shows no mark.
    const DataConsent consent = Preferences::DataConsent();
    if (m_acceptCheckmark != nullptr)
        m_acceptCheckmark->SetActive(consent == DataConsent::Accepted);
    if (m_declineCheckmark != nullptr)
        m_declineCheckmark->SetActive(consent == DataConsent::Declined);
}
} // namespace Zarnith
