// Any bytes as a time server's daytime answer (and as a server name): the readers answer a date
// or an error text, never throw, and a date they answer is a real calendar day whose two-digit
// year is the one written in the answer.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Platform/Engine/Debug.h"
#include "Platform/Net/Endpoint.h"
#include "Services/DateTimeHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Zarnith::DateTimeHelper;
    Engine::Debug::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto options : {DateTimeHelper::DateParsingOptions::Date, DateTimeHelper::DateParsingOptions::DateTime,
                               DateTimeHelper::DateParsingOptions::DateWithOptionalTime})
    {
        const auto date = DateTimeHelper::ParseDaytimeAnswer(text, options);
        if (date.HasError())
            continue;
        const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date.Value())};
        const int yy = (text[7] - '0') * 10 + (text[8] - '0');
        if (!day.ok() || static_cast<int>(day.year()) % 100 != yy)
            std::abort();
    }
    (void)DateTimeHelper::ParseIsoUtc(text);
    (void)Moltrask::Net::Endpoint::Parse(text, 13);
    return 0;
}
