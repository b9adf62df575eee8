/*
 * Keeps one banner view in step with the game's activity. Initialize stores the collaborators and
 * subscribes, Start creates the view and loads an ad, and ManageBanner shows or hides it on each
 * change. A null view means there is nothing to manage.
 */
#include "Services/AdBanner.h"

#include "Platform/Ads/BannerAds.h"
#include "Services/IAdRequestBuilder.h"

namespace Zarnith
{
AdBanner::AdBanner() = default;
AdBanner::~AdBanner() = default;

void AdBanner::Initialize(std::string unitId, IAdRequestBuilder& requestBuilder, IActivitySource& activities,
                          Ads::BannerAds& bannerAds)
{
    m_unitId = std::move(unitId);
    m_requestBuilder = &requestBuilder;
    m_activities = &activities;
    m_bannerAds = &bannerAds;
    // Changes may arrive before Start has made the view; ManageBanner ignores them, and Start
    // catches up by passing the current activity itself.
    m_activities->ActivityChanges().Add(this, &AdBanner::ManageBanner);
}

void AdBanner::Start()
{
    if (m_bannerAds == nullptr)
        return;
    m_bannerView = m_bannerAds->CreateBannerView(m_unitId, Ads::AdSize::SmartBanner, Ads::AdPosition::Top);
    if (m_bannerView == nullptr)
        return;
    // Hidden before loading, so the banner does not appear outside a run.
    m_bannerView->Hide();
    m_bannerView->LoadAd(m_requestBuilder->BuildAdRequest());
    // A run already under way when the banner arrives gets it too.
    ManageBanner(GameActivity::None, m_activities->Activity());
}

void AdBanner::ManageBanner(GameActivity, GameActivity newActivity)
{
    if (m_bannerView == nullptr)
        return;
    if (newActivity == GameActivity::SurvivalMode || newActivity == GameActivity::LevelMode)
        m_bannerView->Show();
    else
        m_bannerView->Hide();
}

void AdBanner::OnDestroy()
{
    // Unsubscribing comes first, so no later change calls into this component; the pointer is null
    // if Initialize never ran.
    if (m_activities != nullptr)
        m_activities->ActivityChanges().RemoveAll(this);
    if (m_bannerView != nullptr)
        m_bannerView->Destroy();
    m_bannerView.reset();
}
} // namespace Zarnith
