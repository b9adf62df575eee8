/*
 * Turns text such as "host", "host:port" or "[IPv6]:port" into an endpoint and back. Parse first
 * splits host from port by the brackets or the single colon, then checks each part, and gives the
 * reason for the first rule broken. It checks form only and looks no name up.
 */
#include "Platform/Net/Endpoint.h"

#include <charconv>

namespace Moltrask::Net
{
Engine::Maybe<Endpoint> Endpoint::Parse(std::string_view text, std::uint16_t defaultPort)
{
    const auto invalid = [text](std::string_view why) {
        return Engine::Maybe<Endpoint>::FromError("Invalid server \"{0}\": {1}", text, why);
    };
    std::string_view host = text;
    std::string_view port;
    if (text.starts_with('['))
    {
        const auto close = text.find(']');
        if (close == std::string_view::npos)
            return invalid("expected ']' after an IPv6 address");
        // For "[::1]:13" close is 4, so the host is "::1", rest is ":13" and the port is "13".
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':'))
            return invalid("expected ':PORT' after ']'");
        port = rest.empty() ? rest : rest.substr(1);
        if (!rest.empty() && port.empty())
            return invalid("expected a port after ':'");
    }
    else if (const auto colon = text.rfind(':'); colon != std::string_view::npos)
    {
        // The first and last colon differ, so there are several, and in "::1:13" nothing tells the
        // port from the address.
        if (text.find(':') != colon)
            return invalid("write an IPv6 address in brackets, as [::1]:13");
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        if (port.empty())
            return invalid("expected a port after ':'");
    }
    if (host.empty())
        return invalid("the host is empty");
    if (host.size() > 253)
        return invalid("the host is longer than 253 characters");
    for (const char c : host)
        if (static_cast<unsigned char>(c) <= ' ' || c == '/' || c == '\\' || c == '@' || static_cast<unsigned char>(c) >= 0x7F)
            return invalid("the host holds a character that no host name has");
    Endpoint endpoint{std::string(host), defaultPort};
    // An empty port here means none was written, since a bare trailing colon was refused above;
    // the default then stands.
    if (!port.empty())
    {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The end check refuses trailing text as in "80x"; 70000 parses but fails the range.
        if (error != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535)
            return invalid("the port must be a number from 1 to 65535");
        endpoint.port = static_cast<std::uint16_t>(value);
    }
    return endpoint;
}

std::string Endpoint::ToString() const
{
    // A colon in the host marks an IPv6 address; the brackets let Parse read the result back.
    const bool bracket = host.find(':') != std::string::npos;
    return (bracket ? "[" + host + "]" : host) + ":" + std::to_string(port);
}
} // namespace Moltrask::Net
