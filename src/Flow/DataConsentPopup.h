#pragma once
#include <functional>
#include <string>

#include "Flow/MenuPopup.h"
#include "Persistence/Preferences.h"

namespace Engine
{
class GameObject;
}

namespace Zarnith
{
// Asks whether the player agrees to send data (scores to the online leaderboard); the answer is
// kept in the preferences and can be changed later from the credits. Help opens the privacy
// policy in the browser.
class DataConsentPopup final : public MenuPopup
{
public:
    const char* Name() const override { return "DataConsentPopup"; }

    void SetCheckmarks(Engine::GameObject& accept, Engine::GameObject& decline)
    {
        m_acceptCheckmark = &accept;
        m_declineCheckmark = &decline;
    }

    // Where Help leads, asked when it is pressed: the settings that hold it are installed later.
    void SetPrivacyUrl(std::function<std::string()> privacyUrl) { m_privacyUrl = std::move(privacyUrl); }

    // Bound to the popup's buttons.
    void Accept();
    void Decline();
    void Help();

    // Whether the player answered while the popup was in use.
    bool ChoiceMade() const { return m_choiceMade; }

protected:
    void BeforeShowing() override;

private:
    void Answer(DataConsent consent);
    void UpdateCheckmarks();

    Engine::GameObject* m_acceptCheckmark = nullptr;
    Engine::GameObject* m_declineCheckmark = nullptr;
    std::function<std::string()> m_privacyUrl;
    bool m_choiceMade = false;
};
} // namespace Zarnith
