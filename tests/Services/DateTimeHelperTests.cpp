/*
 * Checks date conversions, the parser of a daytime server's text answer, and the online query that
 * gets such an answer without stopping the frame loop. The parser is tested alone on fixed
 * strings; the query runs as a coroutine against servers on the loopback address. DateTimeHelper
 * keeps its servers, deadline and limit in static settings, so Configure must come before a query
 * and is reset after the tests that use it. The query moves on only while a FrameDriver runs
 * frames, which is why the online tests loop over them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Platform/Net/LoopbackDaytimeServer.h"
#include "Platform/Engine/Tasks/Task.h"
#include "Platform/Net/PendingRequests.h"
#include "Services/DateTimeHelper.h"
#include "Support/FrameDriver.h"

using namespace Zarnith;
using Options = DateTimeHelper::DateParsingOptions;
using TestSupport::LoopbackDaytimeServer;

namespace
{
// Folds value and error into one string, so a single comparison checks either outcome and a failed
// expectation prints the error text.
std::string Iso(const Moltrask::Maybe<DateTime>& result)
{
    return result.HasError() ? "error: " + result.Error() : DateTimeHelper::ToIsoString(result.Value());
}

TEST(DateTimeHelper, Conversions)
{
    EXPECT_EQ(DateTimeHelper::GetUnixTimestampSecondsFromDateTime(DateTimeHelper::UnixEpoch), 0);
    EXPECT_EQ(DateTimeHelper::ToIsoString(DateTimeHelper::DateTimeFromUnixTimestampSeconds(86400)), "1970-01-02T00:00:00Z");
    EXPECT_EQ(DateTimeHelper::GetUnixTimestampMillisecondsFromDateTime(DateTimeHelper::DateTimeFromUnixTimestampMillis(-1500)), -1500);
    // -1500 ms is 1.5 s before the epoch: truncation gives -1, where rounding down would give -2.
    EXPECT_EQ(DateTimeHelper::GetUnixTimestampSecondsFromDateTime(DateTimeHelper::DateTimeFromUnixTimestampMillis(-1500)), -1)
        << "truncated toward zero";
    EXPECT_EQ(Iso(DateTimeHelper::ParseIsoUtc("2020-01-15T08:30:00Z")), "2020-01-15T08:30:00Z");
    // The fraction is read as a decimal part of a second, so .25 adds 250 ms and not 25; +00:00 is
    // accepted like Z, while the +01:00 below is refused.
    EXPECT_EQ(DateTimeHelper::GetUnixTimestampMillisecondsFromDateTime(DateTimeHelper::ParseIsoUtc("2020-01-15T08:30:00.25+00:00").Value()),
              1579077000250);
    EXPECT_TRUE(DateTimeHelper::ParseIsoUtc("2020-01-15T08:30:00+01:00").HasError());
    EXPECT_TRUE(DateTimeHelper::ParseIsoUtc("2020-02-30T08:30Z").HasError());
}

TEST(DateTimeHelper, ReadsTheDateOfADaytimeAnswer)
{
    struct Case
    {
        std::string answer;
        Options options;
        std::string expected;
    };
    // The date is the eight characters from offset 7, after the newline, five digits and a space.
    // The time is left out even when the answer has one, so DateWithOptionalTime gives midnight
    // and DateTime fails on "20-01-15". The date is checked before the day number: the answer of
    // 1024 x characters breaks both rules and reports the date.
    const Case cases[] = {
        {"\n58863 20-01-15 08:30:12 00 0 0 123.4 UTC(NIST) *\n", Options::DateWithOptionalTime, "2020-01-15T00:00:00Z"},
        {"\n58863 20-01-15 23:59:59", Options::Date, "2020-01-15T00:00:00Z"},
        // The two-digit year 30 is 2030, as the day number says, not 1930.
        {"\n62516 30-01-15 10:00:00 00 0 0 0.0 UTC(NIST) *\n", Options::DateWithOptionalTime, "2030-01-15T00:00:00Z"},
        {"\n47541 89-01-15 10:00:00", Options::DateWithOptionalTime, "1989-01-15T00:00:00Z"},
        {"\n58863 20-01-15", Options::Date, "2020-01-15T00:00:00Z"}, // 15 characters are enough
        {"\n58863 20-01-1", Options::Date, "error: Response too short: \n58863 20-01-1; expected more than 15 characters"},
        {"", Options::Date, "error: Response too short: ; expected more than 15 characters"},
        {"\n58863 20-01-15 ...", Options::DateTime, "error: Invalid DateTime \"20-01-15\", expected format \"yy-MM-dd HH:mm:ss\""},
        {"\n58863 20/01/15 ...", Options::Date, "error: Invalid DateTime \"20/01/15\", expected format \"yy-MM-dd\""},
        {"\n58863 20-13-15 ...", Options::Date, "error: Invalid DateTime \"20-13-15\", expected format \"yy-MM-dd\""},
        {"\n58863 2a-01-15 ...", Options::Date, "error: Invalid DateTime \"2a-01-15\", expected format \"yy-MM-dd\""},
        {"\n5886x 20-01-15 ...", Options::Date, "error: Invalid Modified Julian Date \"5886x\", expected five digits"},
        {std::string(1024, 'x'), Options::DateWithOptionalTime, "error: Invalid DateTime \"xxxxxxxx\", expected format \"yy-MM-dd\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Iso(DateTimeHelper::ParseDaytimeAnswer(c.answer, c.options)), c.expected) << c.answer;
}

class OnlineDateTest : public ::testing::Test
{
protected:
    // The settings outlive the fixture, so they are cleared here; a later test would otherwise ask
    // loopback servers that are already gone.
    ~OnlineDateTest() override { DateTimeHelper::Configure({}, {}); }

    // Runs frames until the online date has arrived; the frames go on while the query runs.
    std::string Query(std::vector<std::string> servers, double deadline = 0.3)
    {
        DateTimeHelper::Configure({std::move(servers), static_cast<float>(deadline), 1024});
        std::optional<Moltrask::Maybe<DateTime>> result;
        // The lambda takes result as a parameter instead of capturing it: a coroutine's parameters
        // live in its own frame, while captures would die with the temporary lambda at the end of
        // this statement.
        [](std::optional<Moltrask::Maybe<DateTime>>& out) -> Engine::Task<> {
            out = co_await DateTimeHelper::GetDateTimeOnlineAsync(Options::DateWithOptionalTime);
        }(result);
        EXPECT_FALSE(result) << "answered during the call";
        // 2000 frames with a sleep of at least 1 ms each last two seconds or more, well beyond the
        // default deadline of 0.3 s, so a query that never answers ends as "no answer" instead of
        // hanging the test.
        for (int frame = 0; frame < 2000 && !result; ++frame)
        {
            driver.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The request must have left the pending count by the time its result is seen, after
        // failures as well as after a good answer.
        EXPECT_EQ(driver.App().GetService<Moltrask::Net::PendingRequests>().Count(), 0);
        return result ? Iso(*result) : "no answer";
    }

    TestSupport::FrameDriver driver;
};

TEST_F(OnlineDateTest, TheFirstServerThatAnswersGivesTheDate)
{
    LoopbackDaytimeServer silent("", LoopbackDaytimeServer::Behaviour::Silent);
    LoopbackDaytimeServer good("\n58863 20-01-15 08:30:00 00 0 0 123.4 UTC(NIST) *\n");
    const std::string refusing = "127.0.0.1:" + std::to_string(LoopbackDaytimeServer::RefusingPort());
    EXPECT_EQ(Query({refusing, silent.Address(), good.Address()}), "2020-01-15T00:00:00Z");
}

TEST_F(OnlineDateTest, NoServerAnsweringAndAFloodAreErrorResults)
{
    const std::string refusing = "127.0.0.1:" + std::to_string(LoopbackDaytimeServer::RefusingPort());
    // A failed connection gives no error of its own: it ends as an empty answer, which the
    // parser's length check refuses. An empty server list takes the same way out.
    EXPECT_EQ(Query({refusing}), "error: Response too short: ; expected more than 15 characters");
    EXPECT_EQ(Query({}), "error: Response too short: ; expected more than 15 characters");
    // The flood ends in the same error as the parser's case of 1024 x characters, so endless data
    // neither blocks the query nor reaches the caller as a date.
    LoopbackDaytimeServer flood("", LoopbackDaytimeServer::Behaviour::Flood);
    EXPECT_EQ(Query({flood.Address()}), "error: Invalid DateTime \"xxxxxxxx\", expected format \"yy-MM-dd\"");
}

TEST_F(OnlineDateTest, TheFrameIsNeverHeldWhileAServerIsSilent)
{
    LoopbackDaytimeServer silent("", LoopbackDaytimeServer::Behaviour::Silent);
    DateTimeHelper::Configure({{silent.Address()}, 0.5f, 1024});
    bool done = false;
    [](bool& out) -> Engine::Task<> {
        (void)co_await DateTimeHelper::GetDateTimeOnlineAsync(Options::Date);
        out = true;
    }(done);
    double longest = 0.0;
    const auto begin = std::chrono::steady_clock::now();
    // Three seconds bound the loop in case the query never ends. A read made on the frame itself
    // would show up as one frame of about the 0.5 s deadline, far above the 0.1 s allowed below.
    while (!done && std::chrono::steady_clock::now() - begin < std::chrono::seconds(3))
    {
        const auto start = std::chrono::steady_clock::now();
        driver.Frame();
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(done);
    EXPECT_LT(longest, 0.1);
}

// Uses no fixture because the driver has to be destroyed in the middle of the test. The deadline
// is 1.0 s and the limit 0.5 s, so a shutdown that waited for the silent server would fail. The
// sleep of 1.2 s outlasts the deadline, which keeps the server and the settings alive until the
// worker has finished.
TEST(OnlineDate, AnApplicationThatEndsDuringAQueryDoesNotWaitForIt)
{
    LoopbackDaytimeServer silent("", LoopbackDaytimeServer::Behaviour::Silent);
    DateTimeHelper::Configure({{silent.Address()}, 1.0f, 1024});
    const auto start = std::chrono::steady_clock::now();
    {
        TestSupport::FrameDriver other;
        [](bool) -> Engine::Task<> { (void)co_await DateTimeHelper::GetDateTimeOnlineAsync(Options::Date); }(true);
        other.Frame();
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5);
    std::this_thread::sleep_for(std::chrono::milliseconds(1200)); // the worker finds no dispatcher and ends
    DateTimeHelper::Configure({}, {});
}
} // namespace
