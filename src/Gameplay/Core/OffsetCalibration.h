#pragma once
#include <cstddef>
#include <optional>
#include <vector>

namespace Zarnith
{
// Measures how late the player taps: each tap's lag behind the beat it was meant for, reduced to
// a median once enough taps came, with the stray ones (a missed beat, a double tap) left out.
class OffsetCalibration
{
public:
    static constexpr std::size_t kMinimumTaps = 24;
    // Taps further than this from the first median are strays.
    static constexpr double kOutlierSeconds = 0.25;
    static constexpr double kLimitSeconds = 0.5;

    // Seconds the tap came after (positive) or before its beat.
    void AddLag(double seconds) { m_lags.push_back(seconds); }
    std::size_t TapCount() const { return m_lags.size(); }
    void Clear() { m_lags.clear(); }

    // The measured offset, within kLimitSeconds; none before kMinimumTaps taps, nor when no tap lies
    // near their median.
    std::optional<double> Offset() const;
    // The middle value, or the mean of the two middle ones; `values` must not be empty.
    static double Median(std::vector<double> values);

private:

    std::vector<double> m_lags;
};
} // namespace Zarnith
