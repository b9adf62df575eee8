#pragma once
#include <string_view>
#include <utility>

namespace Ads
{
// What the house-ad networks answer for every placement: a real network may have nothing to
// show (Unavailable) or fail while showing (Fail); a designer or a test picks which.
enum class PlacementAvailability
{
    Ready,
    Fail,
    Unavailable
};

inline constexpr std::pair<std::string_view, PlacementAvailability> kPlacementAvailabilityNames[] = {
    {"Ready", PlacementAvailability::Ready},
    {"Fail", PlacementAvailability::Fail},
    {"Unavailable", PlacementAvailability::Unavailable}};

struct AdsConfiguration
{
    PlacementAvailability placements = PlacementAvailability::Ready;
    float videoSeconds = 6.0f;     // a video card ends by itself after this much real time
    float skipAfterSeconds = 3.0f; // and can be skipped (Escape or its button) after this
};
} // namespace Ads
