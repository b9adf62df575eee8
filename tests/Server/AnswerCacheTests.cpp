#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Server/AnswerCache.h"

using Zarnith::Server::AnswerCache;

namespace
{
// A step keeps an answer, or looks one up and expects `text` ("" for none).
struct Step
{
    bool keep;
    std::string board;
    std::string version;
    std::string key;
    std::string text;
};

void Play(AnswerCache& cache, const std::vector<Step>& steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        const Step& step = steps[i];
        if (step.keep)
        {
            cache.Keep(step.board, step.version, step.key, step.text);
            continue;
        }
        const auto found = cache.Find(step.board, step.version, step.key);
        EXPECT_EQ(found ? *found : "", step.text) << "step " << i << ": " << step.board << " " << step.version << " " << step.key;
    }
}
} // namespace

// An answer comes back only under the version it was read under; a new version retires the
// board's answers and no other board's.
TEST(AnswerCache, AnswersOnlyUnderTheVersionTheyWereReadUnder)
{
    AnswerCache cache(100);
    Play(cache, {
                    {true, "survival", "v1", "page 0", "first"},
                    {true, "level-1-normal", "w1", "page 0", "level"},
                    {false, "survival", "v1", "page 0", "first"},
                    {false, "survival", "v1", "page 50", ""},
                    {false, "survival", "v2", "page 0", ""},
                    {true, "survival", "v2", "rank ada", "second"},
                    {false, "survival", "v1", "page 0", ""}, // read before the change
                    {false, "survival", "v2", "page 0", ""},
                    {false, "survival", "v2", "rank ada", "second"},
                    {false, "level-1-normal", "w1", "page 0", "level"},
                });
}

// Full, the other boards' answers go first; a board that fills the cache alone starts again.
TEST(AnswerCache, KeepsAtMostItsCapacity)
{
    AnswerCache cache(3);
    Play(cache, {
                    {true, "level-1-normal", "w", "page 0", "level"},
                    {true, "survival", "v", "a", "1"},
                    {true, "survival", "v", "b", "2"},
                    {true, "survival", "v", "c", "3"},
                    {false, "level-1-normal", "w", "page 0", ""},
                    {false, "survival", "v", "a", "1"},
                    {false, "survival", "v", "c", "3"},
                    {true, "survival", "v", "d", "4"},
                    {false, "survival", "v", "a", ""},
                    {false, "survival", "v", "d", "4"},
                    {true, "survival", "v", "d", "again"}, // the same key replaces, and counts once
                    {true, "survival", "v", "e", "5"},
                    {true, "survival", "v", "f", "6"},
                    {false, "survival", "v", "d", "again"},
                    {false, "survival", "v", "f", "6"},
                });
}
