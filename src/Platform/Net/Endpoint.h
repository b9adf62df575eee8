#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Engine/Maybe.h"

namespace Moltrask::Net
{
// A server's host name (or address) and TCP port.
struct Endpoint
{
    std::string host;
    std::uint16_t port = 0;

    // "HOST", "HOST:PORT" or "[IPv6]:PORT"; the port defaults to defaultPort.
    static Engine::Maybe<Endpoint> Parse(std::string_view text, std::uint16_t defaultPort);
    std::string ToString() const;
    bool operator==(const Endpoint&) const = default;
};
} // namespace Moltrask::Net
