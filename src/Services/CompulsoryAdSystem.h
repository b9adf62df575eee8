#pragma once
#include <string>

#include "Platform/Ads/ShowOptions.h"
#include "Platform/Engine/Tasks/Lifetime.h"
#include "Services/ICompulsoryAdSystem.h"

namespace Ads
{
class VideoAds;
}

namespace Zarnith
{
// Shows the compulsory video through the video-ad network when the configured time has passed
// since start-up or since the last video watched (or skipped); a failed video can be asked for
// again at once.
class CompulsoryAdSystem final : public ICompulsoryAdSystem
{
public:
    static constexpr const char* kPlacementId = "video";
    static constexpr const char* kMutePlacementId = "videomute";

    class Settings
    {
    public:
        float TimeBetweenAds() const { return m_timeBetweenAds; }
        void SetTimeBetweenAds(float seconds) { m_timeBetweenAds = seconds; }

    private:
        float m_timeBetweenAds = 200.0f;
    };

    CompulsoryAdSystem(Settings& settings, Ads::VideoAds& videoAds);

    // Follows the audio preference at each use.
    static const char* PlacementId();

    bool IsReady() override;
    void RequestAd() override;
    void ResetTimer() override;

    float ElapsedSinceLastAd() const { return m_elapsedSinceLastAd; }

private:
    void ResetTimerIfNoError(Ads::ShowResult result);

    Settings& m_settings;
    Ads::VideoAds& m_videoAds;
    Ads::ShowOptions m_showOptions;
    float m_lastWatchedAd = 0.0f;
    float m_elapsedSinceLastAd = 0.0f;
    Engine::Lifetime m_lifetime;
};
} // namespace Zarnith
