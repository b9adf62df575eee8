#pragma once
#include <map>
#include <optional>
#include <string>

#include "Harnesses/Scenario.h"
#include "Replays/Replay.h"

namespace Zarnith
{
// Plays a replay again on the headless simulation and checks that it reaches what it claims: the
// same result, score and digest of the run. Thread-compatible: one verifier per thread.
class ReplayVerifier
{
public:
    using Json = Scenario::Json;

    struct Outcome
    {
        bool matches = false;
        std::string mismatch; // what differs, when something does
        Json report;          // result, score, stats, stateHash, endTime, claimed
    };

    // Reads the shipped levels and settings once.
    ReplayVerifier();

    // Throws ReplayError for a replay this build cannot play (another version of a level or of
    // the settings) and ScenarioError when its settings cannot be used.
    Outcome Verify(const Replay& replay, std::optional<double> frameRate = std::nullopt) const;
    // True for a level of this build's own (not one a replay brings along).
    bool IsShippedLevel(int levelId) const { return m_shippedLevels.contains(levelId); }
    // The scenario that plays the replay's input.
    Scenario ScenarioOf(const Replay& replay, std::optional<double> frameRate = std::nullopt) const;

private:
    std::string m_shippedSettings;
    std::map<int, std::pair<std::string, float>> m_shippedLevels; // id -> text, seconds per interval
};
} // namespace Zarnith
