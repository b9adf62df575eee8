#include "Flow/LoseScreen.h"

#include "Gameplay/Core/GameplayController.h"
#include "Gameplay/Core/GameplayState.h"
#include "Persistence/Preferences.h"
#include "Platform/Ads/DeviceId.h"
#include "Platform/Ads/VideoAds.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void LoseScreen::SetParts(Engine::Button& adButton, Engine::Button& cancelButton, Engine::Text& status)
{
    m_adButton = &adButton;
    m_status = &status;
    adButton.OnClick.Add([this] { WatchAdAndContinue(); });
    cancelButton.OnClick.Add([this] { Cancel(); });
    // The back key declines, as the dialog's own Cancel does.
    BackButtonPressed.Add([this] { Cancel(); });
}

void LoseScreen::Initialize(GameplayController& controller, GameplayState& state, Ads::VideoAds& videoAds)
{
    m_controller = &controller;
    m_state = &state;
    m_videoAds = &videoAds;
    m_options.gamerSid = Ads::DeviceId::Get();
    m_options.resultCallback = [this, alive = GetLifetime().Token()](Ads::ShowResult result) {
        if (alive.IsAlive())
            AdFinished(result);
    };
}

const char* LoseScreen::PlacementId() { return Preferences::Audio() ? kPlacementId : kMutePlacementId; }

void LoseScreen::BeforeShowing()
{
    m_watching = false;
    m_choosing = false;
    m_status->SetText("");
    // Nothing to press until the offer has appeared and knows whether a video is there.
    m_adButton->SetInteractable(false);
}

void LoseScreen::AfterShowing() { OfferVideo(); }

void LoseScreen::OfferVideo()
{
    const bool ready = m_videoAds->IsReady(PlacementId());
    m_adButton->SetInteractable(ready);
    if (!ready)
    {
        Engine::Debug::LogError("Ads not linked");
        m_status->SetText("No video right now");
    }
}

// Not through the buttons' own state: whether they are enabled yet follows the show animation,
// whose end falls on a frame, and a recorded press must land at any frame rate.
bool LoseScreen::Press(RestartAction answer)
{
    if (!IsWaiting() || (answer == RestartAction::Continue && !m_videoAds->IsReady(PlacementId())))
        return false;
    if (answer == RestartAction::Continue)
        WatchAdAndContinue();
    else
        Cancel();
    return true;
}

void LoseScreen::WatchAdAndContinue()
{
    if (!IsWaiting())
        return;
    m_watching = true;
    m_adButton->SetInteractable(false);
    m_status->SetText("");
    m_videoAds->Show(PlacementId(), m_options);
}

void LoseScreen::Cancel()
{
    if (IsWaiting())
        Choose(RestartAction::Cancel);
}

void LoseScreen::AdFinished(Ads::ShowResult result)
{
    m_watching = false;
    if (!IsVisible() || m_choosing)
        return;
    switch (result)
    {
    case Ads::ShowResult::Finished: Choose(RestartAction::Continue); return;
    case Ads::ShowResult::Skipped: m_status->SetText("Watch the whole video to continue"); break;
    case Ads::ShowResult::Failed:
        Engine::Debug::LogWarning("Ad failed to load");
        m_status->SetText("The video could not be shown");
        break;
    }
    // The offer stays: another video if there is one, or Cancel.
    m_adButton->SetInteractable(m_videoAds->IsReady(PlacementId()));
    m_state->ContinueVideoFailed.Raise(result);
}

void LoseScreen::Choose(RestartAction action)
{
    m_choosing = true;
    m_controller->Choose(action);
    if (action == RestartAction::Continue)
        ContinueGranted.Raise();
}
} // namespace Zarnith
