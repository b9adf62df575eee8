#pragma once
#include <string>

#include "Platform/Ads/AdsConfiguration.h"

namespace Zarnith
{
// The "Ads" record of the settings file: whether the game shows ads at all, how the house-ad
// networks answer, and the identifiers the networks know the game by.
struct AdsSettings
{
    bool enabled = true;
    Ads::AdsConfiguration networks;
    std::string gameId;              // the video-ad network's
    std::string bannerApplicationId; // the banner-ad network's
    std::string bannerUnitId;        // the production banner unit
    std::string sampleBannerUnitId;  // the network's public sample unit
    std::string testDeviceId;        // the developers' device, which gets test banners
    bool sampleBanner = false;       // the sample unit and plain requests instead of production
};
} // namespace Zarnith
