#include <gtest/gtest.h>

#include <hiredis/hiredis.h>

#include <memory>
#include <string>

#include "Platform/Engine/TemporaryFolder.h"
#include "Server/RedisConnection.h"
#include "Server/StorageFactory.h"
#include "Support/ServerProcess.h"
#include "Support/TemporaryRedis.h"

using namespace Zarnith::Server;

namespace
{
StoredRun RunOf(int number, const std::string& player, std::int64_t score)
{
    const std::string id = std::string(30, '0') + std::to_string(10 + number);
    return StoredRun{id, player, "Name " + player, "survival", score, "2030-01-01T00:00:" + std::to_string(10 + number) + "Z", "{}", id};
}

long long Integer(RedisConnection& redis, const RedisConnection::Command& command) { return redis.Run(command)->integer; }
} // namespace

TEST(IndexedRunStorage, ReadsTheIndexRebuildsItWhenRedisLosesItAndFallsBackToTheDatabase)
{
    auto redis = std::make_unique<TestSupport::TemporaryRedis>();
    ASSERT_FALSE(redis->Url().empty()) << redis->Problem();
    const Engine::TemporaryFolder folder("zarnith-index-test-");
    const std::unique_ptr<IRunStorage> storage = StorageFactory::Open("sqlite:" + (folder.Path() / "runs.sqlite").string(), redis->Url());
    RedisConnection direct("127.0.0.1", redis->Port());
    const char* ranks = "zarnith:{survival}:ranks";

    storage->Insert(RunOf(1, "ada", 300));
    storage->Insert(RunOf(2, "bob", 500));
    storage->Insert(RunOf(3, "cyd", 300)); // ties with ada, later
    EXPECT_EQ(storage->PlayerEntry("cyd", "survival")->rank, 3); // the first read builds the board
    EXPECT_EQ(Integer(direct, {"ZCARD", ranks}), 3);
    storage->Insert(RunOf(4, "ada", 600)); // a better run replaces the old in the set
    storage->Insert(RunOf(5, "ada", 100)); // a worse one changes nothing
    EXPECT_EQ(Integer(direct, {"ZCARD", ranks}), 3);
    EXPECT_EQ(storage->PlayerEntry("ada", "survival")->rank, 1);
    EXPECT_EQ(storage->PlayerEntry("cyd", "survival")->rank, 3);

    // The reads are the index's: an entry changed in Redis alone shows.
    const std::string forged = R"({"player":"bob","name":"Forged","score":500,"date":"2030-01-01T00:00:12Z","runId":"x"})";
    direct.Run({"HSET", "zarnith:{survival}:entries", "bob", forged});
    EXPECT_EQ(storage->PlayerEntry("bob", "survival")->name, "Forged");
    EXPECT_EQ(storage->Page("survival", 1, 1).at(0).name, "Forged");

    // Redis emptied: the next read builds the board again from the database.
    direct.Run({"FLUSHALL"});
    EXPECT_EQ(storage->Total("survival"), 3);
    EXPECT_EQ(Integer(direct, {"ZCARD", ranks}), 3);
    const std::vector<BoardEntry> page = storage->Page("survival", 0, 10);
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0].playerId, "ada");
    EXPECT_EQ(page[1].name, "Name bob");
    EXPECT_EQ(page[2].playerId, "cyd");

    // A new name reaches the index's entries.
    storage->RenamePlayer("bob", "Robert");
    EXPECT_EQ(storage->PlayerEntry("bob", "survival")->name, "Robert");
    EXPECT_EQ(storage->Page("survival", 1, 1).at(0).name, "Robert");

    // Redis gone: the database answers, and a run is still stored.
    redis.reset();
    storage->Insert(RunOf(6, "dee", 400));
    EXPECT_EQ(storage->PlayerEntry("dee", "survival")->rank, 3);
    EXPECT_EQ(storage->Total("survival"), 4);
    EXPECT_EQ(storage->Page("survival", 3, 10).at(0).playerId, "cyd");
}

// A board's version is the index's: none until the board is built, none once Redis lost it or is
// gone, and a new one when it is built again (RunStorageTests checks the changes that give one).
TEST(IndexedRunStorage, ABoardHasAVersionOnlyWhileTheIndexHoldsIt)
{
    auto redis = std::make_unique<TestSupport::TemporaryRedis>();
    ASSERT_FALSE(redis->Url().empty()) << redis->Problem();
    const Engine::TemporaryFolder folder("zarnith-index-test-");
    const std::unique_ptr<IRunStorage> storage = StorageFactory::Open("sqlite:" + (folder.Path() / "runs.sqlite").string(), redis->Url());
    RedisConnection direct("127.0.0.1", redis->Port());

    storage->Insert(RunOf(1, "ada", 300));
    EXPECT_FALSE(storage->BoardVersion("survival")) << "not built yet";
    EXPECT_EQ(storage->Total("survival"), 1);
    const std::optional<std::string> built = storage->BoardVersion("survival");
    ASSERT_TRUE(built);
    direct.Run({"FLUSHALL"});
    EXPECT_FALSE(storage->BoardVersion("survival")) << "Redis emptied";
    EXPECT_EQ(storage->Total("survival"), 1);
    const std::optional<std::string> again = storage->BoardVersion("survival");
    ASSERT_TRUE(again);
    EXPECT_NE(*again, *built);
    redis.reset();
    EXPECT_FALSE(storage->BoardVersion("survival")) << "Redis gone";
}

TEST(IndexedRunStorage, RefusesARankIndexThatIsNoRedisAddress)
{
    const Engine::TemporaryFolder folder("zarnith-index-test-");
    const std::string database = "sqlite:" + (folder.Path() / "runs.sqlite").string();
    for (const char* address : {"redis:/127.0.0.1:6379", "http://127.0.0.1:6379", "redis://127.0.0.1", "redis://127.0.0.1:99999"})
        EXPECT_THROW(StorageFactory::Open(database, address), StorageError) << address;
    // A free port: nobody answers.
    EXPECT_THROW(StorageFactory::Open(database, "redis://127.0.0.1:" + std::to_string(TestSupport::FreeLoopbackPort())), StorageError);
}
