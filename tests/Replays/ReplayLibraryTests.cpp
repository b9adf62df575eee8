#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// The catalogue lists the bests, then the files among them that do not read (each saying why),
// then the recent runs newest first; removing one file removes that file alone, and a path that is
// no replay of the library is refused whatever it names.
TEST(ReplayLibrary, TheCatalogueShowsDamagedFilesAndRemoveTakesOnlyThatFile)
{
    const Engine::TemporaryFolder folder("zarnith-library-test-");
    ReplayLibrary library(folder.Path(), Engine::FileSystem::Default());
    const Replay best = FinishedRun(1, 100);
    ASSERT_TRUE(library.Keep(best));
    ASSERT_TRUE(library.KeepRecent(best));
    ASSERT_TRUE(library.KeepRecent(FinishedRun(2, 5)));
    std::ofstream(library.Folder() / "level-9-normal.zreplay") << "{\"format\": \"zarnith-replay\"";
    std::ofstream(library.Folder() / "recent" / "000003-broken.zreplay") << "\x01\x02";
    const std::filesystem::path outside = folder.Path() / "Save.zreplay";
    std::ofstream(outside) << "not ours";

    const std::vector<ReplayLibrary::Listed> listed = library.Catalogue();
    ASSERT_EQ(listed.size(), 5u);
    const struct
    {
        std::string file;
        bool reads;
        bool recent;
    } expected[] = {{"level-3-normal.zreplay", true, false},
                    {"level-9-normal.zreplay", false, false},
                    {"000003-broken.zreplay", false, true},
                    {"000002-" + FinishedRun(2, 0).runId + ".zreplay", true, true},
                    {"000001-" + FinishedRun(1, 0).runId + ".zreplay", true, true}};
    for (std::size_t i = 0; i < listed.size(); ++i)
    {
        SCOPED_TRACE(expected[i].file);
        EXPECT_EQ(listed[i].path.filename().string(), expected[i].file);
        EXPECT_EQ(listed[i].replay.has_value(), expected[i].reads);
        EXPECT_EQ(listed[i].problem.empty(), expected[i].reads) << listed[i].problem;
        EXPECT_EQ(listed[i].recent, expected[i].recent);
    }

    EXPECT_TRUE(library.Remove(listed[0].path));
    EXPECT_TRUE(library.List().empty());
    EXPECT_EQ(library.Recent().size(), 2u); // the best's recent copy stays
    EXPECT_TRUE(library.Remove(listed[2].path));
    EXPECT_EQ(library.Catalogue().size(), 3u);
    for (const std::filesystem::path& refused :
         {outside, library.Folder() / ".." / "Save.zreplay", library.Folder() / "recent" / ".." / ".." / "Save.zreplay",
          library.Folder() / "recent"})
        EXPECT_FALSE(library.Remove(refused)) << refused;
    EXPECT_TRUE(std::filesystem::exists(outside));
}
