#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Replays/ReplayLibrary.h"

using namespace Zarnith;

namespace
{
// A finished level run with its own id and score.
Replay FinishedRun(int number, std::int64_t score)
{
    Replay replay;
    char id[33];
    std::snprintf(id, sizeof id, "%032x", number);
    replay.runId = id;
    replay.date = "2026-12-25T14:50:00Z";
    replay.playerId = "local";
    replay.playerName = "Player";
    replay.mode = GameplayType::Level;
    replay.level = Replay::PlayedLevel{3, "A0 B1\n", 0.58f, nullptr};
    replay.settingsHash = "0123456789abcdef";
    replay.claim = {GameplayResult::LevelFailed, score, 5000000, "fedcba9876543210"};
    return replay;
}

std::vector<std::string> RunIds(const std::vector<ReplayLibrary::Entry>& entries)
{
    std::vector<std::string> ids;
    for (const ReplayLibrary::Entry& entry : entries)
        ids.push_back(entry.replay.runId);
    return ids;
}
} // namespace

// Every run joins the last fifty; the fifty-first drops the oldest of them, and the best of the
// board, kept on its own, stays whatever becomes of its recent copy.
TEST(ReplayLibrary, TheLastFiftyRunsAreKeptBesidesTheBestsOldestDroppedFirst)
{
    const Engine::TemporaryFolder folder("zarnith-library-test-");
    ReplayLibrary library(folder.Path(), Engine::FileSystem::Default());
    for (int i = 1; i <= 51; ++i)
    {
        const Replay run = FinishedRun(i, i == 1 ? 100 : i); // the first run is the best
        library.Keep(run);
        ASSERT_TRUE(library.KeepRecent(run));
    }
    const std::vector<ReplayLibrary::Entry> recent = library.Recent();
    ASSERT_EQ(recent.size(), ReplayLibrary::kRecentRunsKept);
    EXPECT_EQ(recent.front().replay.runId, FinishedRun(51, 0).runId); // newest first
    EXPECT_EQ(recent.back().replay.runId, FinishedRun(2, 0).runId);   // the first run's copy went
    EXPECT_EQ(RunIds(library.List()), std::vector<std::string>{FinishedRun(1, 0).runId});
    EXPECT_EQ(library.List().front().replay.claim.score, 100);

    // A file that is no recent run of ours is left alone and counts for nothing.
    const std::filesystem::path stray = folder.Path() / ReplayLibrary::kFolderName / ReplayLibrary::kRecentFolderName /
                                        "notes.zreplay";
    ASSERT_TRUE(Engine::FileSystem::Default().WriteAtomic(stray, "not a replay"));
    ASSERT_TRUE(library.KeepRecent(FinishedRun(52, 1)));
    EXPECT_TRUE(std::filesystem::exists(stray));
    EXPECT_EQ(library.Recent().size(), ReplayLibrary::kRecentRunsKept);
    EXPECT_EQ(library.Recent().back().replay.runId, FinishedRun(3, 0).runId);
}
