// Reads any bytes as a zarnith:// link: the parser must never crash, must say why it refuses one,
// and what it takes must give a request that goes to that host and asks for that run only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Replays/ReplayLink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto link = Zarnith::ReplayLink::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (link.HasError())
    {
        if (link.Error().empty())
            std::abort();
        return 0;
    }
    const std::string& host = link.Value().host;
    if (host.empty() || host.find_first_of("/?#@ \\\t\r\n%") != std::string::npos)
        std::abort();
    if (link.Value().runId.size() != 32 || link.Value().runId.find_first_not_of("0123456789abcdef") != std::string::npos)
        std::abort();
    return 0;
}
