/*
 * Turns the ads' Opened and Closed events into a hold on the back button, kept as one token where
 * 0 means no hold.
 */
#include "Scenes/Game/VideoAdBackKey.h"

#include "Platform/Ads/VideoAds.h"

namespace Zarnith
{
void VideoAdBackKey::Initialize(Ads::VideoAds& videoAds)
{
    m_videoAds = &videoAds;
    m_videoAdsAlive = videoAds.GetLifetime().Token();
    m_videoAds->Opened.Add(this, &VideoAdBackKey::Hold);
    m_videoAds->Closed.Add(this, &VideoAdBackKey::Release);
}

void VideoAdBackKey::Hold()
{
    // A second Opened keeps the first token, since overwriting it would lose what Release needs to
    // enable the key again.
    if (m_hold == 0)
        m_hold = Moltrask::BackButtonUtility::Disable();
}

void VideoAdBackKey::Release()
{
    Moltrask::BackButtonUtility::Enable(m_hold);
    m_hold = 0;
}

void VideoAdBackKey::OnDestroy()
{
    // The networks live in this scene too and may already be gone.
    if (m_videoAds != nullptr && m_videoAdsAlive.IsAlive())
    {
        m_videoAds->Opened.RemoveAll(this);
        m_videoAds->Closed.RemoveAll(this);
    }
    Release();
}
} // namespace Zarnith
