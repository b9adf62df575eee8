#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarnith::Server
{
// The load balancers in front of the server (--trusted-proxy CIDR): only a request from one of
// them says, in X-Forwarded-For, which client it carries; from anyone else the header is ignored,
// so no client picks the address its rate limit is kept under.
class TrustedProxies
{
public:
    // Throws std::invalid_argument for what is no IPv4 or IPv6 CIDR ("10.0.0.0/8", "::1/128", "10.1.2.3").
    explicit TrustedProxies(const std::vector<std::string>& cidrs);

    bool Contains(std::string_view address) const;
    // The client a request is from: its peer, or the nearest untrusted hop the trusted proxies name.
    std::string ClientOf(const std::string& peer, std::string_view forwardedFor) const;

private:
    struct Network
    {
        std::array<unsigned char, 16> bytes{};
        int family = 0;
        int prefix = 0;
    };
    static std::optional<Network> Address(std::string_view text);

    std::vector<Network> m_networks;
};
} // namespace Zarnith::Server
