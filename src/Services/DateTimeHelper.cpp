/*
 * Converts between DateTime, Unix timestamps and text, and reads the date out of a daytime
 * server's answer. GetDateTimeOnlineAsync fetches that answer and passes it to ParseDaytimeAnswer,
 * which leaves the fixed-width fields to GetDateTime2 and GetDateTime. Configure fills the static
 * server list and limits that the online calls use, so it belongs before them. Text that cannot be
 * parsed comes back as an error in a Maybe, while a bad server address makes Configure throw.
 */
#include "Services/DateTimeHelper.h"

#include <stdexcept>

#include "Platform/Engine/WallClock.h"
#include "Platform/Net/DaytimeWait.h"

namespace Zarnith
{
namespace
{
using namespace std::chrono;
using Moltrask::Maybe;

// The Modified Julian Date of 1970-01-01.
constexpr std::int64_t kMjdOfUnixEpoch = 40587;

// Reads exactly count digits starting at at. Running past the end of the text gives false, so
// callers need no length check of their own first; after a failure value may hold the digits read
// so far.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value)
{
    value = 0;
    for (std::size_t i = at; i < at + count; ++i)
    {
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}
} // namespace

void DateTimeHelper::Configure(const Settings& settings)
{
    // Collected locally, so a bad address throws before the static list is touched.
    std::vector<Moltrask::Net::Endpoint> servers;
    for (const std::string& server : settings.TimeServers)
    {
        const Maybe<Moltrask::Net::Endpoint> endpoint = Moltrask::Net::Endpoint::Parse(server, Moltrask::Net::DaytimeClient::kPort);
        if (endpoint.HasError())
            throw std::invalid_argument(endpoint.Error());
        servers.push_back(endpoint.Value());
    }
    // A negative size becomes 0; cast directly, -1 would turn into the largest std::size_t.
    Configure(std::move(servers), {settings.DeadlineSeconds, static_cast<std::size_t>(std::max(settings.MaxAnswerBytes, 0))});
}

void DateTimeHelper::Configure(std::vector<Moltrask::Net::Endpoint> servers, const Moltrask::Net::DaytimeClient::Limits& limits)
{
    s_timeServers = std::move(servers);
    s_limits = limits;
}

std::int64_t DateTimeHelper::GetCurrentUnixTimestampMillis() { return Engine::WallClock::NowUnixMillis(); }

DateTime DateTimeHelper::DateTimeFromUnixTimestampMillis(std::int64_t millis) { return UnixEpoch + milliseconds(millis); }

std::int64_t DateTimeHelper::GetCurrentUnixTimestampSeconds() { return GetCurrentUnixTimestampMillis() / 1000; }

DateTime DateTimeHelper::DateTimeFromUnixTimestampSeconds(std::int64_t seconds) { return UnixEpoch + std::chrono::seconds(seconds); }

std::int64_t DateTimeHelper::GetUnixTimestampMillisecondsFromDateTime(DateTime dateTime)
{
    return (dateTime - UnixEpoch).count();
}

std::int64_t DateTimeHelper::GetUnixTimestampSecondsFromDateTime(DateTime dateTime)
{
    // The cast cuts towards zero: 1500 ms before the epoch gives -1, not -2.
    return duration_cast<seconds>(dateTime - UnixEpoch).count();
}

Engine::Task<std::string> DateTimeHelper::RequestDateTimeString()
{
    co_return co_await Moltrask::Net::DaytimeWait(s_timeServers, s_limits);
}

Engine::Task<Maybe<DateTime>> DateTimeHelper::GetDateTimeOnlineAsync(DateParsingOptions options)
{
    const std::string text = co_await RequestDateTimeString();
    co_return ParseDaytimeAnswer(text, options);
}

// Counting from 0, the day number stands in characters 1 to 5 and the date in 7 to 14; character 0
// is skipped unread. The written date supplies month, day and the last two digits of the year, and
// the day number supplies the century.
Maybe<DateTime> DateTimeHelper::ParseDaytimeAnswer(std::string_view answer, DateParsingOptions options)
{
    if (answer.size() < 15)
        return Maybe<DateTime>::FromError("Response too short: {0}; expected more than 15 characters", answer);
    const Maybe<DateTime> read = GetDateTime2(answer.substr(7, 8), options);
    if (read.HasError())
        return read;
    // Two digits of year cannot tell 2030 from 1930; the day number can.
    int mjd = 0;
    if (!Digits(answer, 1, 5, mjd))
        return Maybe<DateTime>::FromError("Invalid Modified Julian Date \"{0}\", expected five digits", answer.substr(1, 5));
    // For example, 58849 - 40587 = 18262 days after the epoch, which is 2020-01-01.
    const year_month_day byNumber{sys_days{days{mjd - kMjdOfUnixEpoch}}};
    const year_month_day written{floor<days>(read.Value())};
    const int twoDigits = static_cast<int>(written.year()) % 100;
    // Puts the written digits into the century of the day number, then moves by 100 years if that
    // lands more than 50 away. With a number in 1999 and 00 written, 1999 - 99 + 0 = 1900 is 99
    // years too early and becomes 2000.
    int year = static_cast<int>(byNumber.year()) - static_cast<int>(byNumber.year()) % 100 + twoDigits;
    // The nearest year with the written two digits (the date may lie a day off the number's).
    if (year - static_cast<int>(byNumber.year()) > 50)
        year -= 100;
    else if (static_cast<int>(byNumber.year()) - year > 50)
        year += 100;
    const year_month_day date{std::chrono::year{year}, written.month(), written.day()};
    // The date was valid in the year GetDateTime chose but may not be in this one: 29 February
    // written with 00 exists in 2000, not in 2100.
    if (!date.ok())
        return Maybe<DateTime>::FromError("Invalid DateTime \"{0}\", expected format \"{1}\"", answer.substr(7, 8), kDateFormat);
    // Adds back the time of day, which the calendar date has dropped.
    return DateTime{sys_days{date}} + (read.Value() - floor<days>(read.Value()));
}

Maybe<DateTime> DateTimeHelper::GetDateTime2(std::string_view s, DateParsingOptions options)
{
    switch (options)
    {
    case DateParsingOptions::Date: return GetDateTime(s, kDateFormat);
    case DateParsingOptions::DateTime: return GetDateTime(s, kDateTimeFormat);
    case DateParsingOptions::DateWithOptionalTime:
        // The length alone decides between the two formats, since GetDateTime demands an exact
        // match in size.
        if (s.size() == kDateTimeFormat.size())
            return GetDateTime(s, kDateTimeFormat);
        if (s.size() == kDateFormat.size())
            return GetDateTime(s, kDateFormat);
        return Maybe<DateTime>::FromError("Invalid DateTime \"{0}\", expected either format \"{1}\" or \"{2}\"", s,
                                          kDateTimeFormat, kDateFormat);
    }
    return Maybe<DateTime>::FromError("Invalid DateTime \"{0}\", expected format \"{1}\"", s, kDateFormat);
}

// Walks text and format in step. A letter of the format stands for a two-digit field, so each must
// come doubled there; any other character has to appear unchanged in the text. Fields the format
// lacks stay 0, so a date alone means midnight.
Maybe<DateTime> DateTimeHelper::GetDateTime(std::string_view s, std::string_view format)
{
    const auto invalid = [&] { return Maybe<DateTime>::FromError("Invalid DateTime \"{0}\", expected format \"{1}\"", s, format); };
    if (s.size() != format.size())
        return invalid();
    int fields[6] = {0, 0, 0, 0, 0, 0}; // yy MM dd HH mm ss
    constexpr std::string_view kLetters = "yMdHms";
    for (std::size_t i = 0; i < format.size();)
    {
        // The position in kLetters is also the index into fields, and case matters: M gives 1, the
        // month, and m gives 4, the minute.
        const auto field = kLetters.find(format[i]);
        if (field == std::string_view::npos)
        {
            if (s[i] != format[i])
                return invalid();
            ++i;
            continue;
        }
        if (!Digits(s, i, 2, fields[field]))
            return invalid();
        i += 2;
    }
    // 29 becomes 2029 and 30 becomes 1930; ParseDaytimeAnswer later replaces this guess at the
    // century.
    const int year = fields[0] < 30 ? 2000 + fields[0] : 1900 + fields[0];
    const year_month_day date{std::chrono::year{year}, month{static_cast<unsigned>(fields[1])}, day{static_cast<unsigned>(fields[2])}};
    // A day such as 30 February is refused here, and so is a leap second written as 60.
    if (!date.ok() || fields[3] > 23 || fields[4] > 59 || fields[5] > 59)
        return invalid();
    return DateTime{sys_days{date}} + hours{fields[3]} + minutes{fields[4]} + seconds{fields[5]};
}

std::string DateTimeHelper::ToIsoString(DateTime dateTime)
{
    // Rounding down keeps the time of day from going negative before 1970: -1 ms gives
    // 1969-12-31T23:59:59Z. Milliseconds are dropped from the text, not rounded.
    const sys_days day = floor<days>(dateTime);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{dateTime - day};
    return Engine::Debug::Format("{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}Z", static_cast<int>(date.year()),
                                 static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                 time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string DateTimeHelper::ToIsoDate(std::int64_t unixSeconds)
{
    const year_month_day date{floor<days>(sys_seconds{seconds{unixSeconds}})};
    const int year = static_cast<int>(date.year());
    const unsigned monthNumber = static_cast<unsigned>(date.month());
    const unsigned dayNumber = static_cast<unsigned>(date.day());
    if (year < 0 || year > 9999)
        return ToIsoString(DateTimeFromUnixTimestampSeconds(unixSeconds)).substr(0, 10);
    std::string text = "0000-00-00";
    // Fills the year from its last digit backwards, so 987 comes out as 0987; the check above
    // leaves only years that fit four places.
    for (int i = 3, value = year; i >= 0; --i, value /= 10)
        text[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    text[5] = static_cast<char>('0' + monthNumber / 10);
    text[6] = static_cast<char>('0' + monthNumber % 10);
    text[8] = static_cast<char>('0' + dayNumber / 10);
    text[9] = static_cast<char>('0' + dayNumber % 10);
    return text;
}

Maybe<DateTime> DateTimeHelper::ParseIsoUtc(std::string_view text)
{
    const auto invalid = [text] {
        return Maybe<DateTime>::FromError("Invalid date \"{0}\", expected ISO 8601 in UTC as 2020-01-15T08:30:00Z", text);
    };
    int year = 0, monthNumber = 0, dayNumber = 0, hour = 0, minute = 0, second = 0, millis = 0;
    // The size test stands before the first direct index into text. The shortest accepted form,
    // 2020-01-15T08:30Z, has 17 characters: 16 up to the minutes and one for the zone.
    if (!Digits(text, 0, 4, year) || text.size() < 17 || text[4] != '-' || !Digits(text, 5, 2, monthNumber) ||
        text[7] != '-' || !Digits(text, 8, 2, dayNumber) || (text[10] != 'T' && text[10] != ' ') ||
        !Digits(text, 11, 2, hour) || text[13] != ':' || !Digits(text, 14, 2, minute))
        return invalid();
    // Marks the first character not yet read; optional seconds and a fraction move it on, and what
    // remains must be the zone.
    std::size_t at = 16;
    if (at < text.size() && text[at] == ':')
    {
        if (!Digits(text, at + 1, 2, second))
            return invalid();
        at += 3;
        if (at < text.size() && text[at] == '.')
        {
            std::size_t end = at + 1;
            int scale = 100;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            {
                // The scale runs 100, 10, 1 and then 0, so .5 gives 500 ms and .1234 gives 123,
                // with further digits accepted but ignored.
                millis += (text[end] - '0') * scale;
                scale /= 10;
                ++end;
            }
            // A point with no digit after it is refused.
            if (end == at + 1)
                return invalid();
            at = end;
        }
    }
    const std::string_view zone = text.substr(at);
    const year_month_day date{std::chrono::year{year}, month{static_cast<unsigned>(monthNumber)}, day{static_cast<unsigned>(dayNumber)}};
    // The zone is compared as the whole rest of the text, so trailing characters and offsets other
    // than +00:00 are refused.
    if ((zone != "Z" && zone != "+00:00") || !date.ok() || hour > 23 || minute > 59 || second > 59)
        return invalid();
    return DateTime{sys_days{date}} + hours{hour} + minutes{minute} + seconds{second} + milliseconds{millis};
}
} // namespace Zarnith
