#include <gtest/gtest.h>

#include "Server/AnswerCache.h"

using Zarnith::Server::AnswerCache;

namespace
{
std::string Found(const AnswerCache& cache, const std::string& board, const std::string& version, const std::string& key)
{
    const auto answer = cache.Find(board, version, key);
    return answer ? *answer : "(none)";
}
} // namespace

// An answer comes back only under the version it was read under; a new version retires the
// board's answers and no other board's.
TEST(AnswerCache, AnswersOnlyUnderTheVersionTheyWereReadUnder)
{
    AnswerCache cache(100);
    cache.Keep("survival", "v1", "page 0", "first");
    cache.Keep("level-1-normal", "w1", "page 0", "level");
    EXPECT_EQ(Found(cache, "survival", "v1", "page 0"), "first");
    EXPECT_EQ(Found(cache, "survival", "v1", "page 50"), "(none)");
    EXPECT_EQ(Found(cache, "survival", "v2", "page 0"), "(none)");

    cache.Keep("survival", "v2", "rank ada", "second");
    EXPECT_EQ(Found(cache, "survival", "v1", "page 0"), "(none)") << "read before the change";
    EXPECT_EQ(Found(cache, "survival", "v2", "page 0"), "(none)");
    EXPECT_EQ(Found(cache, "survival", "v2", "rank ada"), "second");
    EXPECT_EQ(Found(cache, "level-1-normal", "w1", "page 0"), "level");
}

// Full, the other boards' answers go first; a board that fills the cache alone starts again.
TEST(AnswerCache, KeepsAtMostItsCapacity)
{
    AnswerCache cache(3);
    cache.Keep("level-1-normal", "w", "page 0", "level");
    cache.Keep("survival", "v", "a", "1");
    cache.Keep("survival", "v", "b", "2");
    cache.Keep("survival", "v", "c", "3");
    EXPECT_EQ(Found(cache, "level-1-normal", "w", "page 0"), "(none)");
    EXPECT_EQ(Found(cache, "survival", "v", "a"), "1");
    EXPECT_EQ(Found(cache, "survival", "v", "c"), "3");
    cache.Keep("survival", "v", "d", "4");
    EXPECT_EQ(Found(cache, "survival", "v", "a"), "(none)");
    EXPECT_EQ(Found(cache, "survival", "v", "d"), "4");
    cache.Keep("survival", "v", "d", "again"); // the same key replaces, and counts once
    cache.Keep("survival", "v", "e", "5");
    cache.Keep("survival", "v", "f", "6");
    EXPECT_EQ(Found(cache, "survival", "v", "d"), "again");
    EXPECT_EQ(Found(cache, "survival", "v", "f"), "6");
}
