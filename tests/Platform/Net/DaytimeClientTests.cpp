/*
 * Checks the daytime client against loopback servers that refuse, stay silent, send nothing or
 * send without end, and checks how server addresses are parsed. The client is bounded by a time
 * limit and a size limit, and the tests measure elapsed time to see that the first is honoured. An
 * empty string is the client's way of saying that no answer came.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Platform/Net/LoopbackDaytimeServer.h"
#include "Platform/Net/DaytimeClient.h"
#include "Platform/Net/Endpoint.h"

using Moltrask::Net::DaytimeClient;
using Moltrask::Net::Endpoint;
using TestSupport::LoopbackDaytimeServer;

namespace
{
Endpoint Loopback(std::uint16_t port) { return Endpoint{"127.0.0.1", port}; }

TEST(DaytimeClient, TriesTheServersInOrderPastRefusingSilentAndEmptyOnes)
{
    LoopbackDaytimeServer silent("", LoopbackDaytimeServer::Behaviour::Silent);
    LoopbackDaytimeServer empty("");
    LoopbackDaytimeServer good("\n58863 20-01-15 08:30:00 00 0 0 123.4 UTC(NIST) *\n");
    LoopbackDaytimeServer later("\n58864 20-01-16 08:30:00 00 0 0 123.4 UTC(NIST) *\n");
    // The limits are 0.3 seconds and 1024 bytes.
    const DaytimeClient::Limits limits{0.3, 1024};

    const auto start = std::chrono::steady_clock::now();
    // The refused connection fails quickly, the silent server uses up its 0.3 seconds, the empty
    // one yields nothing, and the fourth answers. The fifth would answer too, so its connection
    // count shows whether the search stopped in time.
    const std::string answer = DaytimeClient::QueryInOrder(
        {Loopback(LoopbackDaytimeServer::RefusingPort()), Loopback(silent.Port()), Loopback(empty.Port()),
         Loopback(good.Port()), Loopback(later.Port())},
        limits);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_EQ(answer, "\n58863 20-01-15 08:30:00 00 0 0 123.4 UTC(NIST) *\n");
    EXPECT_EQ(later.Connections(), 0) << "the first answer ends the search";
    EXPECT_GE(seconds, 0.3) << "the silent server is given its deadline";
    EXPECT_LT(seconds, 1.5) << "and no more";
}

TEST(DaytimeClient, ASilentServerHitsTheDeadlineAndAFloodIsCutAtTheCap)
{
    LoopbackDaytimeServer silent("", LoopbackDaytimeServer::Behaviour::Silent);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(DaytimeClient::Query(Loopback(silent.Port()), {0.25, 1024}), "");
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 1.0);

    LoopbackDaytimeServer flood("", LoopbackDaytimeServer::Behaviour::Flood);
    // The size limit is reached long before the 2 seconds are up, and the bytes read so far are
    // returned instead of being thrown away.
    EXPECT_EQ(DaytimeClient::Query(Loopback(flood.Port()), {2.0, 1024}), std::string(1024, 'x'));
}

TEST(Endpoint, ParsesHostsAndPortsAndSaysWhatIsWrong)
{
    struct Case
    {
        const char* text;
        const char* host;
        int port;
        const char* error;
    };
    // A missing port takes the default of 13 passed to Parse. A bare "::1" is refused because its
    // colons cannot be told from the one before a port.
    const Case cases[] = {
        {"time.example.org", "time.example.org", 13, ""},
        {"127.0.0.1:1313", "127.0.0.1", 1313, ""},
        {"[::1]:99", "::1", 99, ""},
        {"[::1]", "::1", 13, ""},
        {"", "", 0, "Invalid server \"\": the host is empty"},
        {":13", "", 0, "Invalid server \":13\": the host is empty"},
        {"host:", "", 0, "Invalid server \"host:\": expected a port after ':'"},
        {"host:0", "", 0, "Invalid server \"host:0\": the port must be a number from 1 to 65535"},
        {"host:70000", "", 0, "Invalid server \"host:70000\": the port must be a number from 1 to 65535"},
        {"host:1x", "", 0, "Invalid server \"host:1x\": the port must be a number from 1 to 65535"},
        {"::1", "", 0, "Invalid server \"::1\": write an IPv6 address in brackets, as [::1]:13"},
        {"a b:13", "", 0, "Invalid server \"a b:13\": the host holds a character that no host name has"},
    };
    for (const Case& c : cases)
    {
        const auto parsed = Endpoint::Parse(c.text, 13);
        EXPECT_EQ(parsed.Error(), c.error) << c.text;
        // Host and port are compared for successful rows only; in failing rows their values are
        // just fillers.
        if (!parsed.HasError())
        {
            EXPECT_EQ(parsed.Value().host, c.host);
            EXPECT_EQ(parsed.Value().port, c.port);
        }
    }
    // Printing puts the brackets back around an IPv6 host, so the result can be parsed again.
    EXPECT_EQ((Endpoint{"::1", 13}).ToString(), "[::1]:13");
}
} // namespace
