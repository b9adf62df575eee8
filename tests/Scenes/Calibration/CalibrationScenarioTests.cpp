#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Harnesses/Scenario.h"
#include "Harnesses/ScenarioRunner.h"
#include "Flow/CalibrationController.h"

using namespace Zarnith;
using Json = Scenario::Json;

namespace
{
constexpr double kBeat = CalibrationController::kBeatSeconds;
// Opened from the menu at 3.5 s, the click's first beat is the first whole beat a second later.
constexpr double kFirstListenBeat = 4.8;
// The listening step ends with its 24th tap; the flash's first beat comes a second after that.
constexpr double kSwitchAt = kFirstListenBeat + 24 * kBeat;

// A player who taps each beat `lag` late, give or take up to 15 ms, and misses now and then.
Json TapsFrom(double from, double until, double lag, Json& actions)
{
    static const double kJitter[] = {0.0, 0.011, -0.009, 0.015, -0.014, 0.004, -0.003, 0.008, -0.012};
    int beat = static_cast<int>(std::ceil(from / kBeat - 1e-9));
    for (int i = 0; beat * kBeat < until; ++beat, ++i)
    {
        double at = beat * kBeat + lag + kJitter[i % 9];
        if (i % 11 == 7)
            at += 0.45; // a stray tap, far from the beat it is meant for
        actions.push_back({{"time", std::round(at * 1000.0) / 1000.0}, {"tap", true}});
    }
    return actions;
}

Json OpenCalibration()
{
    return {{{"time", 2.5}, {"press", "Continue"}},
            {{"time", 3.0}, {"press", "Settings"}},
            {{"time", 3.5}, {"press", "Recalibrate"}}};
}

Json RunGame(const Json& actions)
{
    const Json scenario = {{"mode", "Game"}, {"seed", 3}, {"frameRate", 200}, {"actions", actions}};
    Json report = ScenarioRunner(Scenario::Parse(scenario.dump()), std::nullopt).Run();
    // A fresh data folder has no save yet: that warning is all there may be.
    for (const Json& error : report["errors"])
        EXPECT_NE(error.get<std::string>().find("non-existent file"), std::string::npos) << error;
    return report;
}

Json Calibrate(double clickLag, double flashLag, Json extra = Json::array())
{
    Json actions = OpenCalibration();
    TapsFrom(4.2, kSwitchAt, clickLag, actions);
    TapsFrom(kSwitchAt, kSwitchAt + 32 * kBeat, flashLag, actions);
    for (Json& action : extra)
        actions.push_back(std::move(action));
    return RunGame(actions);
}
} // namespace

// Taps at known lags behind the click and the flash store those lags: the click's as the input
// offset, the flash's beyond it as the visual offset; strays and the jitter leave the medians be.
TEST(CalibrationScenario, TapsAlongTheClickAndTheFlashStoreTheOffsets)
{
    struct Case
    {
        double clickLag, flashLag;
    };
    for (const Case& c : {Case{0.07, 0.11}, Case{-0.04, -0.02}, Case{0.0, 0.0}})
    {
        SCOPED_TRACE(std::to_string(c.clickLag) + " " + std::to_string(c.flashLag));
        const Json report = Calibrate(c.clickLag, c.flashLag);
        EXPECT_NEAR(report["preferences"]["inputOffset"].get<double>(), c.clickLag, 0.0015);
        EXPECT_NEAR(report["preferences"]["visualOffset"].get<double>(), c.flashLag - c.clickLag, 0.0015);
    }
}

// A pad alone: B leaves the calibration for the settings, the d-pad reaches a value and changes
// it, A presses the focused button, B leaves the settings for the menu, which works again.
TEST(CalibrationScenario, APadReturnsThroughTheSettingsToTheMenu)
{
    const double end = kSwitchAt + 32 * kBeat;
    Json pad = Json::array();
    double at = end + 0.5;
    for (const char* button : {"b", "dpdown", "dpdown", "dpleft", "a", "b"})
        pad.push_back({{"time", at += 0.2}, {"gamepad", button}});
    pad.push_back({{"time", at + 0.5}, {"press", "Credits"}});
    const Json report = Calibrate(0.05, 0.05, pad);
    EXPECT_EQ(report["preferences"]["musicVolume"], 90);
    EXPECT_EQ(report["screens"].back()["name"], "Credits");
}

// Taps split far either side of the beat give no lag to trust: nothing is stored and the click
// starts again; steady taps after that are measured as ever.
TEST(CalibrationScenario, ScatteredTapsStoreNothingAndStartTheClickAgain)
{
    Json actions = OpenCalibration();
    for (int i = 0; i < 24; ++i)
        actions.push_back({{"time", kFirstListenBeat + i * kBeat + (i % 2 == 0 ? 0.29 : -0.29)}, {"tap", true}});
    const double retry = kSwitchAt + kBeat; // the next step's first beat, a second after the last tap
    TapsFrom(retry, retry + 30 * kBeat, 0.03, actions);
    const Json report = RunGame(actions);
    EXPECT_NEAR(report["preferences"]["inputOffset"].get<double>(), 0.03, 0.0015);
    EXPECT_EQ(report["preferences"]["visualOffset"], 0.0) << "the flash's step has not ended";
}
