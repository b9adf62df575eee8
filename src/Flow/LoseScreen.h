#pragma once
#include "Common/Event.h"
#include "Flow/PopupBase.h"
#include "Gameplay/Core/IContinueOffer.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Ads/ShowOptions.h"

namespace Ads
{
class VideoAds;
}

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Zarnith
{
class GameplayController;
class GameplayState;

// The continue offer of a survival run: a rewarded video buys one continue, Cancel ends the run.
// A video that is skipped or fails leaves the offer up, so the run is never left without a
// screen; presses while a video plays or while the offer hides do nothing. The run takes an
// answer at its moment (the press, or the video's end), and leaving the phase hides the offer.
class LoseScreen final : public Moltrask::PopupBase, public IContinueOffer
{
public:
    static constexpr const char* kPlacementId = "rewardedVideo";
    static constexpr const char* kMutePlacementId = "rewardedvideomute";

    void SetParts(Engine::Button& adButton, Engine::Button& cancelButton, Engine::Text& status);
    void Initialize(GameplayController& controller, GameplayState& state, Ads::VideoAds& videoAds);

    const char* Name() const override { return "LoseScreen"; }
    // Follows the audio preference at each use.
    static const char* PlacementId();

    void WatchAdAndContinue();
    void Cancel();
    bool IsWatching() const { return m_watching; }
    bool Press(RestartAction answer) override;
    bool IsWaiting() const override { return !m_watching && !m_choosing && IsVisible(); }

    // The run went on from the offer; raised once it is back in Play.
    Moltrask::Event<> ContinueGranted;

protected:
    void BeforeShowing() override;
    void AfterShowing() override;

private:
    void AdFinished(Ads::ShowResult result);
    void OfferVideo();
    void Choose(RestartAction action);

    Engine::Button* m_adButton = nullptr;
    Engine::Text* m_status = nullptr;
    GameplayController* m_controller = nullptr;
    GameplayState* m_state = nullptr;
    Ads::VideoAds* m_videoAds = nullptr;
    Ads::ShowOptions m_options;
    bool m_watching = false;
    bool m_choosing = false;
};
} // namespace Zarnith
