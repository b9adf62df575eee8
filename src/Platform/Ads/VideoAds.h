#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Ads/AdsConfiguration.h"
#include "Platform/Ads/ShowOptions.h"
#include "Platform/Ads/VideoAdCard.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Tasks/Lifetime.h"

namespace Engine
{
class Scene;
}

namespace Ads
{
// The video-ad network of house ads. Placements "video" and "videomute" are interstitials,
// "rewardedVideo" and "rewardedvideomute" rewarded videos (the cards are silent, so a mute
// placement looks like its twin). Every Show ends with exactly one call of its result callback,
// always on a later frame of the main thread: a placement that is not ready, unknown or already
// showing fails, and a card torn down mid-video fails too.
class VideoAds
{
public:
    static constexpr const char* kInterstitial = "video";
    static constexpr const char* kMuteInterstitial = "videomute";
    static constexpr const char* kRewarded = "rewardedVideo";
    static constexpr const char* kMuteRewarded = "rewardedvideomute";

    // The cards are drawn in the surface scene; without one the device does not support video ads.
    VideoAds(const AdsConfiguration& configuration, Engine::Scene* surface);
    ~VideoAds();
    VideoAds(const VideoAds&) = delete;
    VideoAds& operator=(const VideoAds&) = delete;

    bool IsSupported() const { return m_card != nullptr; }
    void Initialize(std::string gameId, bool testMode);
    bool IsInitialized() const { return m_initialized; }
    const std::string& GameId() const { return m_gameId; }

    bool IsReady(std::string_view placementId) const;
    void Show(std::string_view placementId, ShowOptions options);
    bool IsShowing() const { return m_showing; }
    // A recorded run played again: the next Show of a ready placement answers this outcome at
    // once, in the moment of its request and without a card, so the run goes on where it did.
    // None: shows are real again.
    void AnswerNextShowWith(std::optional<ShowResult> recorded) { m_recorded = recorded; }

    const AdsConfiguration& Configuration() const { return m_configuration; }
    void SetPlacements(PlacementAvailability availability) { m_configuration.placements = availability; }
    // The card, for the frames that draw or press it; none where unsupported.
    VideoAdCard* Card() const { return m_card; }

    const Engine::Lifetime& GetLifetime() const { return m_lifetime; }

    static std::optional<VideoKind> KindOf(std::string_view placementId);

    // A card came up; the result callback of its show follows Closed.
    Engine::Event<> Opened;
    Engine::Event<> Closed;

private:
    void OnCardEnded(ShowResult result);
    void Deliver(std::function<void(ShowResult)> callback, ShowResult result, bool closed);

    AdsConfiguration m_configuration;
    VideoAdCard* m_card = nullptr;
    Engine::LifetimeToken m_cardAlive;
    std::string m_gameId;
    bool m_initialized = false;
    bool m_testMode = false;
    bool m_showing = false;
    std::function<void(ShowResult)> m_pending;
    std::optional<ShowResult> m_recorded;
    Engine::Lifetime m_lifetime;
};
} // namespace Ads
