#pragma once
#include <string>
#include <vector>

namespace Zarnith
{
// Frame times of a run (seconds each), summarised as a mean and percentiles.
class FrameStatistics
{
public:
    explicit FrameStatistics(std::size_t expectedFrames = 4096) { m_samples.reserve(expectedFrames); }

    void Add(double seconds) { m_samples.push_back(seconds); }
    std::size_t Count() const { return m_samples.size(); }
    double MeanSeconds() const;
    double PercentileSeconds(double fraction) const;
    // "N frames, mean X ms (Y FPS), p95 Z ms, max W ms"
    std::string Summary() const;

private:
    std::vector<double> m_samples;
};
} // namespace Zarnith
