/*
 * Holds SQLite, PostgreSQL and SQLite with a Redis rank index to the same ranking and the same
 * rules for board versions. MakeBoard builds runs together with the ranking they must give, and
 * StoreAndCheck stores them and compares totals, ranks and pages. CheckVersions changes a board
 * through one storage and watches it through another. Both checks work through IRunStorage alone
 * and need an empty survival board, so each call gets a database of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Platform/Engine/TemporaryFolder.h"
#include "Server/StorageFactory.h"
#include "Support/ServerProcess.h"
#include "Support/TemporaryRedis.h"

using namespace Zarnith::Server;

namespace
{
// Many players on few scores and few dates, so ties on score and on date are the rule: every
// page at every offset and every player's rank must match the ranking worked out by hand.
struct Board
{
    std::vector<StoredRun> runs; // in the order they are stored
    std::vector<StoredRun> expected; // each player's best, ranked
};

Board MakeBoard()
{
    Board board;
    // The standard fixes the numbers this generator yields for a seed, so a failure can be
    // repeated with the same board.
    std::mt19937 random(25);
    std::map<std::string, StoredRun> best;
    for (int i = 0; i < 600; ++i)
    {
        const std::string player = "p" + std::to_string(random() % 240);
        // Ids stay 32 characters long, as 1000 + i has four digits up to the last run, 1599.
        const std::string id = std::string(28, '0') + std::to_string(1000 + i);
        // Braced initialisers are evaluated from left to right, so the score is drawn before the
        // date whatever the compiler.
        StoredRun run{id, player, "Name " + player, "survival", static_cast<std::int64_t>(random() % 12) * 1000,
                      "2030-01-0" + std::to_string(1 + random() % 3) + "T00:00:00Z", "{}", id};
        if (i % 50 == 0)
            run.score = 2147483647; // the highest score the tree holds
        board.runs.push_back(run);
        const auto known = best.find(player);
        // Strictly greater, so of a player's equal scores the one stored first stays, even when a
        // later run carries an earlier date. After 3000, 3000 and 2000 the first run is still the
        // best.
        if (known == best.end() || run.score > known->second.score)
            best[player] = run;
    }
    for (const auto& [player, run] : best)
        board.expected.push_back(run);
    // The higher score comes first, then the earlier date, then the smaller player id. Dates in
    // this format sort correctly as text, and with one run per player no two entries compare
    // equal, so the order is unique.
    std::sort(board.expected.begin(), board.expected.end(), [](const StoredRun& a, const StoredRun& b) {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.date != b.date)
            return a.date < b.date;
        return a.playerId < b.playerId;
    });
    return board;
}

void StoreAndCheck(IRunStorage& storage)
{
    const Board board = MakeBoard();
    for (const StoredRun& run : board.runs)
        storage.Insert(run);
    const auto total = static_cast<std::int64_t>(board.expected.size());
    ASSERT_EQ(storage.Total("survival"), total);
    EXPECT_EQ(storage.Total("level-1-normal"), 0);
    for (std::int64_t rank = 1; rank <= total; ++rank)
    {
        const StoredRun& run = board.expected[static_cast<std::size_t>(rank - 1)];
        const std::optional<BoardEntry> entry = storage.PlayerEntry(run.playerId, "survival");
        ASSERT_TRUE(entry) << run.playerId;
        EXPECT_EQ(entry->rank, rank) << run.playerId;
        EXPECT_EQ(entry->runId, run.runId);
        EXPECT_EQ(entry->name, run.name);
    }
    EXPECT_FALSE(storage.PlayerEntry("nobody", "survival"));
    // A limit of 1 visits each offset in turn. The larger pages move on by 5, so they overlap and
    // start at many different places within a tie. Offsets run to one past the total, to cover
    // pages beyond the end.
    for (const std::int64_t limit : {1, 7, 50})
        for (std::int64_t offset = 0; offset <= total + 1; offset += (limit == 1 ? 1 : 5))
        {
            const std::vector<BoardEntry> page = storage.Page("survival", offset, limit);
            // With 200 players, offset 195 and limit 50 leave 5 rows; offset 201 gives -1, which
            // is raised to 0, an empty page.
            const std::int64_t expected = std::clamp<std::int64_t>(total - offset, 0, limit);
            ASSERT_EQ(static_cast<std::int64_t>(page.size()), expected) << "offset " << offset << " limit " << limit;
            for (std::size_t i = 0; i < page.size(); ++i)
            {
                const StoredRun& run = board.expected[static_cast<std::size_t>(offset) + i];
                EXPECT_EQ(page[i].rank, offset + static_cast<std::int64_t>(i) + 1);
                EXPECT_EQ(page[i].playerId, run.playerId) << "offset " << offset << " row " << i;
                EXPECT_EQ(page[i].score, run.score);
                EXPECT_EQ(page[i].date, run.date);
            }
        }
    EXPECT_TRUE(storage.Page("level-1-normal", 0, 10).empty());
}
// Two servers on one database (and one Redis): every change to a board's entries through one
// gives the board a version neither has had, seen at once by the other; what changes nothing
// keeps the version.
void CheckVersions(IRunStorage& writer, IRunStorage& reader)
{
    const auto runOf = [](int number, const std::string& player, std::int64_t score) {
        const std::string id = std::string(30, '0') + std::to_string(10 + number);
        return StoredRun{id, player, "Name " + player, "survival", score, "2030-01-01T00:00:00Z", "{}", id};
    };
    std::vector<std::string> seen;
    // Reads through the reader while the changes go through the writer, so a version kept by one
    // storage for itself would be noticed.
    const auto version = [&] { return reader.BoardVersion("survival").value_or("(none)"); };
    const auto changed = [&](const char* what) {
        const std::string now = version();
        EXPECT_NE(now, "(none)") << what;
        EXPECT_EQ(writer.BoardVersion("survival").value_or("(none)"), now) << what;
        // Comparing with the whole list, not just the latest version, also catches a version that
        // returns to an older value.
        EXPECT_EQ(std::find(seen.begin(), seen.end(), now), seen.end()) << what << ": a version seen before";
        seen.push_back(now);
    };
    writer.Insert(runOf(1, "ada", 300));
    writer.Insert(runOf(2, "bob", 500));
    // Ada's 300 stands below Bob's 500, hence rank 2.
    EXPECT_EQ(reader.PlayerEntry("ada", "survival")->rank, 2); // builds a rank index's board
    changed("the first runs");
    writer.Insert(runOf(3, "ada", 600));
    changed("a better run");
    writer.Insert(runOf(4, "ada", 100));
    // Ada's best is 600 by now, so a run of 100 leaves her entry as it was.
    EXPECT_EQ(version(), seen.back()) << "a worse run changes nothing";
    writer.Insert(runOf(5, "cyd", 100));
    changed("a new player");
    // Pages and entries carry the player's name, so a rename counts as a change although no score
    // or rank moves.
    writer.RenamePlayer("bob", "Robert");
    changed("a new name");
    EXPECT_EQ(reader.PlayerEntry("bob", "survival")->name, "Robert");
}
} // namespace

TEST(RunStorage, EveryChangeThroughAnyServerGivesTheBoardANewVersion)
{
    const Engine::TemporaryFolder folder("zarnith-storage-test-");
    const std::string sqlite = "sqlite:" + (folder.Path() / "runs.sqlite").string();
    // Two separate openings of one database play the two servers. What Open returns is a temporary
    // that lives until the call has finished, so both stay usable throughout.
    CheckVersions(*StorageFactory::Open(sqlite, ""), *StorageFactory::Open(sqlite, ""));
    TestSupport::TemporaryPostgres postgres;
    ASSERT_FALSE(postgres.Url().empty()) << postgres.Problem();
    CheckVersions(*StorageFactory::Open(postgres.Url(), ""), *StorageFactory::Open(postgres.Url(), ""));
    const TestSupport::TemporaryRedis redis;
    ASSERT_FALSE(redis.Url().empty()) << redis.Problem();
    // A second file, because the first already holds the runs of the check above and would spoil
    // the expected ranks.
    const std::string indexed = "sqlite:" + (folder.Path() / "indexed.sqlite").string();
    CheckVersions(*StorageFactory::Open(indexed, redis.Url()), *StorageFactory::Open(indexed, redis.Url()));
}

TEST(RunStorage, SqliteRanksAndPagesEveryOffsetAsTheBoardIsOrdered)
{
    const Engine::TemporaryFolder folder("zarnith-storage-test-");
    StoreAndCheck(*StorageFactory::Open("sqlite:" + (folder.Path() / "runs.sqlite").string(), ""));
}

TEST(RunStorage, PostgresqlRanksAndPagesEveryOffsetAsTheBoardIsOrdered)
{
    TestSupport::TemporaryPostgres postgres;
    ASSERT_FALSE(postgres.Url().empty()) << postgres.Problem();
    StoreAndCheck(*StorageFactory::Open(postgres.Url(), ""));
}

TEST(RunStorage, TheRedisRankIndexRanksAndPagesExactlyAsTheDatabase)
{
    const TestSupport::TemporaryRedis redis;
    ASSERT_FALSE(redis.Url().empty()) << redis.Problem();
    const Engine::TemporaryFolder folder("zarnith-storage-test-");
    // Differs from the plain SQLite test only in the Redis address, so a failure here alone points
    // to the rank index.
    StoreAndCheck(*StorageFactory::Open("sqlite:" + (folder.Path() / "runs.sqlite").string(), redis.Url()));
}
