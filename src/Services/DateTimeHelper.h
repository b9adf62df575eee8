#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Maybe.h"
#include "Platform/Engine/Tasks/Task.h"
#include "Platform/Net/DaytimeClient.h"
#include "Platform/Net/Endpoint.h"

namespace Zarnith
{
// A moment in UTC, to the millisecond.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Today's date from public time servers over the daytime protocol, which the player cannot set
// as they can the device clock, and conversions between dates and Unix timestamps.
class DateTimeHelper
{
public:
    enum class DateParsingOptions : std::int32_t
    {
        Date = 0,
        DateTime = 1,
        DateWithOptionalTime = 2
    };

    struct Settings
    {
        std::vector<std::string> TimeServers; // "host" (port 13) or "host:port", tried in order
        float DeadlineSeconds = 2.0f;         // per server: name lookup, connect and read
        int MaxAnswerBytes = 1024;
    };

    static constexpr DateTime UnixEpoch{};
    static constexpr std::string_view kDateFormat = "yy-MM-dd";
    static constexpr std::string_view kDateTimeFormat = "yy-MM-dd HH:mm:ss";

    // Throws std::invalid_argument naming a server that cannot be parsed.
    static void Configure(const Settings& settings);
    static void Configure(std::vector<Moltrask::Net::Endpoint> servers, const Moltrask::Net::DaytimeClient::Limits& limits);
    static const std::vector<Moltrask::Net::Endpoint>& TimeServers() { return s_timeServers; }
    static const Moltrask::Net::DaytimeClient::Limits& Limits() { return s_limits; }

    static std::int64_t GetCurrentUnixTimestampMillis();
    static DateTime DateTimeFromUnixTimestampMillis(std::int64_t millis);
    static std::int64_t GetCurrentUnixTimestampSeconds();
    static DateTime DateTimeFromUnixTimestampSeconds(std::int64_t seconds);
    static std::int64_t GetUnixTimestampMillisecondsFromDateTime(DateTime dateTime);
    static std::int64_t GetUnixTimestampSecondsFromDateTime(DateTime dateTime);

    // Today's date (midnight UTC) as the first time server that answers says.
    static Engine::Task<Moltrask::Maybe<DateTime>> GetDateTimeOnlineAsync(DateParsingOptions options);
    // The date of a daytime answer: the layout's checks, the century from its Modified Julian Date.
    static Moltrask::Maybe<DateTime> ParseDaytimeAnswer(std::string_view answer, DateParsingOptions options);
    // "2020-01-15T00:00:00Z"
    static std::string ToIsoString(DateTime dateTime);
    // "2020-01-15", the UTC date of Unix seconds.
    static std::string ToIsoDate(std::int64_t unixSeconds);
    // ISO 8601 in UTC: "2020-01-15T08:30:00Z" (seconds and fraction optional, "Z" or "+00:00").
    static Moltrask::Maybe<DateTime> ParseIsoUtc(std::string_view text);

private:
    static Engine::Task<std::string> RequestDateTimeString();
    static Moltrask::Maybe<DateTime> GetDateTime2(std::string_view dateTimeString, DateParsingOptions options);
    static Moltrask::Maybe<DateTime> GetDateTime(std::string_view dateTimeString, std::string_view format);

    static inline std::vector<Moltrask::Net::Endpoint> s_timeServers;
    static inline Moltrask::Net::DaytimeClient::Limits s_limits;
};
} // namespace Zarnith
