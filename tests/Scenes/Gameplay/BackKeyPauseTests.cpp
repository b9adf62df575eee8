#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harnesses/ReplayVerifier.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Replays/ReplayLibrary.h"
#include "Support/GameScenarios.h"

using namespace Zarnith;
using Json = Scenario::Json;
using TestSupport::ErrorsBesidesTheFreshSave;
using TestSupport::RunScenario;

// On "Tap to start" Escape pauses as in play, and so does the pause button; either pause resumes
// back to "Tap to start" at once, not into play (nor into a count-in, which has nothing to count
// in to). Such a pause is no part of the run: its replay holds only the pause taken in play and
// plays back to the same end.
TEST(BackKeyPause, OnTapToStartItPausesAndTheRunResumesWaitingForItsFirstTap)
{
    for (const bool countIn : {false, true})
    {
        SCOPED_TRACE(countIn);
        const Engine::TemporaryFolder folder("zarnith-setup-pause-test-");
        const Json report = RunScenario(R"({"mode": "Game", "seed": 3, "maxSeconds": 12, "countInAfterPause": )" +
                                            std::string(countIn ? "true" : "false") + R"(, "actions": [
            {"time": 3, "press": "Continue"}, {"time": 4, "press": "Survival"},
            {"time": 5, "back": true}, {"time": 5.5, "back": true},
            {"time": 6, "press": "Pause"}, {"time": 6.5, "press": "Resume"},
            {"time": 7, "tap": true}, {"time": 8, "back": true}, {"time": 8.5, "back": true},
            {"time": 11, "key": "R", "hold": 0.25}]})",
                                        folder.Path());
        EXPECT_TRUE(ErrorsBesidesTheFreshSave(report).empty()) << report["errors"].dump();
        std::vector<std::string> phases;
        for (const Json& entry : report["phases"])
            phases.push_back(entry["phase"].get<std::string>() + "@" + entry["time"].dump());
        ASSERT_GE(phases.size(), 7u) << report["phases"].dump();
        EXPECT_EQ(std::vector<std::string>(phases.begin(), phases.begin() + 6),
                  (std::vector<std::string>{"Pause@5.0", "Setup@5.5", "Pause@6.0", "Setup@6.5", "Play@7.0", "Pause@8.0"}));
        EXPECT_EQ(phases[6] == "Play@8.5", !countIn) << phases[6];

        const std::vector<ReplayLibrary::Entry> kept = ReplayLibrary(folder.Path(), Engine::FileSystem::Default()).List();
        ASSERT_EQ(kept.size(), 1u);
        const Replay& replay = kept[0].replay;
        ASSERT_EQ(replay.pauses.size(), 1u);
        EXPECT_GE(replay.pauses[0].to - replay.pauses[0].from, 500000);
        const ReplayVerifier::Outcome verified = ReplayVerifier().Verify(replay);
        EXPECT_TRUE(verified.matches) << verified.mismatch;
    }
}
