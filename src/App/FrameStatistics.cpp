/*
 * Summarises the collected frame times; a run without frames gives zeros instead of a division by
 * zero.
 */
#include "App/FrameStatistics.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>

namespace Zarnith
{
double FrameStatistics::MeanSeconds() const
{
    return m_samples.empty() ? 0.0 : std::accumulate(m_samples.begin(), m_samples.end(), 0.0) / m_samples.size();
}

double FrameStatistics::PercentileSeconds(double fraction) const
{
    if (m_samples.empty())
        return 0.0;
    // Sorted as a copy, so the samples keep their order.
    std::vector<double> sorted = m_samples;
    std::sort(sorted.begin(), sorted.end());
    // Adding 0.5 before the cast rounds to the nearest index: 21 samples at 0.95 give 19.5, so
    // index 19, the second slowest.
    const auto index = static_cast<std::size_t>(std::clamp(fraction, 0.0, 1.0) * (sorted.size() - 1) + 0.5);
    return sorted[index];
}

std::string FrameStatistics::Summary() const
{
    const double mean = MeanSeconds();
    return fmt::format("{} frames, mean {:.3f} ms ({:.0f} FPS), p95 {:.3f} ms, max {:.3f} ms", Count(), mean * 1000.0,
                       mean > 0.0 ? 1.0 / mean : 0.0, PercentileSeconds(0.95) * 1000.0,
                       PercentileSeconds(1.0) * 1000.0);
}
} // namespace Zarnith
