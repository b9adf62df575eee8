/*
 * Estimates the player's tap lag in two passes: a first median finds the centre, lags too far from
 * it are dropped, and the median of the rest is clamped to the limit on either side.
 */
#include "Gameplay/Core/OffsetCalibration.h"

#include <algorithm>
#include <cmath>

namespace Zarnith
{
// Takes a copy because it sorts. The list must not be empty; an even count averages the middle
// pair, so 0.10 and 0.12 give 0.11.
double OffsetCalibration::Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

std::optional<double> OffsetCalibration::Offset() const
{
    if (m_lags.size() < kMinimumTaps)
        return std::nullopt;
    const double first = Median(m_lags);
    std::vector<double> kept;
    std::copy_if(m_lags.begin(), m_lags.end(), std::back_inserter(kept),
                 [first](double lag) { return std::abs(lag - first) <= kOutlierSeconds; });
    if (kept.empty())
        return std::nullopt; // taps split far either side of their median: no lag to trust
    return std::clamp(Median(std::move(kept)), -kLimitSeconds, kLimitSeconds);
}
} // namespace Zarnith
