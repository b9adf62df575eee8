/*
 * Decides whether a compulsory video may run now and reports the result through RequestFinished.
 * RequestAd checks the time since m_lastWatchedAd, then whether the placement is ready, and hands
 * over to the network. The network's callback leads to ResetTimerIfNoError, which restarts the
 * wait unless the video failed.
 */
#include "Services/CompulsoryAdSystem.h"

#include "Persistence/Preferences.h"
#include "Platform/Ads/DeviceId.h"
#include "Platform/Ads/VideoAds.h"
#include "Platform/Engine/Time.h"

namespace Zarnith
{
const char* ToString(ICompulsoryAdSystem::Result result)
{
    switch (result)
    {
    case ICompulsoryAdSystem::Result::TooSoon: return "TooSoon";
    case ICompulsoryAdSystem::Result::Failed: return "Failed";
    case ICompulsoryAdSystem::Result::Shown: return "Shown";
    }
    return "Failed";
}

CompulsoryAdSystem::CompulsoryAdSystem(Settings& settings, Ads::VideoAds& videoAds)
    : m_settings(settings), m_videoAds(videoAds)
{
    m_showOptions.gamerSid = Ads::DeviceId::Get();
    // The network answers on a later frame; a system gone by then hears nothing.
    m_showOptions.resultCallback = [this, alive = m_lifetime.Token()](Ads::ShowResult result) {
        // Must be tested before anything reached through this is touched.
        if (alive.IsAlive())
            ResetTimerIfNoError(result);
    };
}

const char* CompulsoryAdSystem::PlacementId() { return Preferences::Audio() ? kPlacementId : kMutePlacementId; }

bool CompulsoryAdSystem::IsReady()
{
    // With 200 seconds between ads and the last one at 350, the answer turns true at 550.
    m_elapsedSinceLastAd = Engine::Time::RealtimeSinceStartup() - m_lastWatchedAd;
    return m_elapsedSinceLastAd >= m_settings.TimeBetweenAds();
}

void CompulsoryAdSystem::RequestAd()
{
    if (!IsReady())
    {
        RequestFinished.Raise(Result::TooSoon);
        return;
    }
    // Fetched once, so the readiness check and Show use the same placement.
    const char* placement = PlacementId();
    if (!m_videoAds.IsReady(placement))
    {
        RequestFinished.Raise(Result::Failed);
        return;
    }
    m_videoAds.Show(placement, m_showOptions);
}

void CompulsoryAdSystem::ResetTimer()
{
    m_lastWatchedAd = Engine::Time::RealtimeSinceStartup();
    m_elapsedSinceLastAd = 0.0f;
}

void CompulsoryAdSystem::ResetTimerIfNoError(Ads::ShowResult result)
{
    // The timer is left alone, so the next request is not too soon.
    if (result == Ads::ShowResult::Failed)
    {
        RequestFinished.Raise(Result::Failed);
        return;
    }
    ResetTimer();
    RequestFinished.Raise(Result::Shown);
}
} // namespace Zarnith
