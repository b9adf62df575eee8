#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "Gameplay/Core/OffsetCalibration.h"

using namespace Zarnith;

// A player whose taps lag by a known offset with 15 ms of jitter, and a few stray taps a beat
// away, is measured within 3 ms after the minimum number of taps.
TEST(OffsetCalibration, MeasuresAJitteryPlayerWithinThreeMilliseconds)
{
    for (const double truth : {-0.12, 0.0, 0.045, 0.2})
    {
        std::mt19937 random(17);
        std::normal_distribution<double> jitter(0.0, 0.015);
        OffsetCalibration calibration;
        for (std::size_t i = 0; i < OffsetCalibration::kMinimumTaps; ++i)
            calibration.AddLag(i % 11 == 5 ? truth + 0.6 : truth + jitter(random));
        ASSERT_TRUE(calibration.Offset().has_value()) << truth;
        std::printf("[ calibration ] truth %+.0f ms: measured %+.3f ms off after %zu taps\n", 1000.0 * truth,
                    1000.0 * (*calibration.Offset() - truth), calibration.TapCount());
        EXPECT_NEAR(*calibration.Offset(), truth, 0.003) << truth;
    }
}

TEST(OffsetCalibration, AnswersNothingUntilEnoughConsistentTaps)
{
    OffsetCalibration calibration;
    for (std::size_t i = 0; i + 1 < OffsetCalibration::kMinimumTaps; ++i)
        calibration.AddLag(0.05);
    EXPECT_FALSE(calibration.Offset().has_value());
    calibration.AddLag(0.05);
    EXPECT_DOUBLE_EQ(*calibration.Offset(), 0.05);

    // Half the taps far early, half far late: no tap is near their median.
    calibration.Clear();
    for (std::size_t i = 0; i < OffsetCalibration::kMinimumTaps; ++i)
        calibration.AddLag(i % 2 == 0 ? -0.4 : 0.4);
    EXPECT_FALSE(calibration.Offset().has_value());
}

TEST(OffsetCalibration, ClampsTheResultToHalfASecond)
{
    for (const double lag : {0.8, -0.7})
    {
        OffsetCalibration calibration;
        for (std::size_t i = 0; i < OffsetCalibration::kMinimumTaps; ++i)
            calibration.AddLag(lag);
        EXPECT_DOUBLE_EQ(*calibration.Offset(), std::copysign(OffsetCalibration::kLimitSeconds, lag));
    }
}
