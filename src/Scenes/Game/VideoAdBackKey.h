#pragma once
#include "Common/BackButtonUtility.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Tasks/Lifetime.h"

namespace Ads
{
class VideoAds;
}

namespace Zarnith
{
// A video card answers Escape itself: the game's back key stays off while one is up, so one
// press never both skips the video and closes the screen under it.
class VideoAdBackKey final : public Engine::Component
{
public:
    void Initialize(Ads::VideoAds& videoAds);

protected:
    void OnDestroy() override;

private:
    void Hold();
    void Release();

    Ads::VideoAds* m_videoAds = nullptr;
    Engine::LifetimeToken m_videoAdsAlive;
    Moltrask::BackButtonUtility::Token m_hold = 0;
};
} // namespace Zarnith
