#pragma once
#include <memory>
#include <string>

#include "Platform/Ads/AdsConfiguration.h"
#include "Platform/Ads/BannerView.h"

namespace Engine
{
class Scene;
}

namespace Ads
{
// The banner-ad network of house ads. Banners are drawn in the surface scene; without one the
// network makes no banner views.
class BannerAds
{
public:
    BannerAds(const AdsConfiguration& configuration, Engine::Scene* surface, std::string deviceId)
        : m_configuration(configuration), m_surface(surface), m_deviceId(std::move(deviceId))
    {
    }

    void Initialize(std::string applicationId) { m_applicationId = std::move(applicationId); }
    bool IsInitialized() const { return !m_applicationId.empty(); }

    // None before Initialize or without a surface.
    std::unique_ptr<BannerView> CreateBannerView(std::string unitId, AdSize size, AdPosition position) const
    {
        if (m_surface == nullptr || !IsInitialized())
            return nullptr;
        return std::make_unique<BannerView>(*m_surface, std::move(unitId), size, position,
                                            m_configuration.placements, m_deviceId);
    }

private:
    AdsConfiguration m_configuration;
    Engine::Scene* m_surface;
    std::string m_deviceId;
    std::string m_applicationId;
};
} // namespace Ads
