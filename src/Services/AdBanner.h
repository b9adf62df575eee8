#pragma once
#include <memory>
#include <string>

#include "Common/IActivitySource.h"
#include "Platform/Engine/Component.h"

namespace Ads
{
class BannerAds;
class BannerView;
} // namespace Ads

namespace Zarnith
{
class IAdRequestBuilder;

// The banner at the top of the screen, shown exactly while a run is played (survival or level).
class AdBanner final : public Engine::Component
{
public:
    AdBanner();
    ~AdBanner() override;

    void Initialize(std::string unitId, IAdRequestBuilder& requestBuilder, IActivitySource& activities,
                    Ads::BannerAds& bannerAds);

    // None before the component starts, after it is destroyed, or where banners are unsupported.
    Ads::BannerView* View() const { return m_bannerView.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ManageBanner(GameActivity oldActivity, GameActivity newActivity);

    std::string m_unitId;
    IAdRequestBuilder* m_requestBuilder = nullptr;
    IActivitySource* m_activities = nullptr;
    Ads::BannerAds* m_bannerAds = nullptr;
    std::unique_ptr<Ads::BannerView> m_bannerView;
};
} // namespace Zarnith
