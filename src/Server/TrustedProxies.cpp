/*
 * Works out which client a request comes from when it may have passed through proxies. The
 * constructor parses each configured CIDR into bytes, a family and a prefix length; Contains
 * parses an address the same way and compares leading bits; ClientOf uses both to walk the
 * forwarded header back from the peer. The list of networks does not change after construction.
 */
#include "Server/TrustedProxies.h"

#include <arpa/inet.h>

#include <stdexcept>

#include "Server/HttpWhitespace.h"

namespace Zarnith::Server
{
std::optional<TrustedProxies::Network> TrustedProxies::Address(std::string_view text)
{
    // Copied because inet_pton needs a terminated string, which a string_view does not promise. An
    // IPv4 address fills the first 4 of the 16 bytes and leaves the rest zero.
    const std::string address(TrimHttpWhitespace(text));
    Network network;
    if (inet_pton(AF_INET, address.c_str(), network.bytes.data()) == 1)
    {
        network.family = AF_INET;
        network.prefix = 32;
    }
    else if (inet_pton(AF_INET6, address.c_str(), network.bytes.data()) == 1)
    {
        network.family = AF_INET6;
        network.prefix = 128;
    }
    else
        return std::nullopt;
    return network;
}

TrustedProxies::TrustedProxies(const std::vector<std::string>& cidrs)
{
    for (const std::string& cidr : cidrs)
    {
        const std::size_t slash = cidr.find('/');
        std::optional<Network> network = Address(std::string_view(cidr).substr(0, slash));
        if (!network)
            throw std::invalid_argument("\"" + cidr + "\" is no IPv4 or IPv6 address");
        if (slash != std::string::npos)
        {
            const std::string prefix = cidr.substr(slash + 1);
            if (prefix.empty() || prefix.size() > 3 || prefix.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(prefix) > network->prefix)
                throw std::invalid_argument("\"" + cidr + "\" has no prefix length from 0 to " + std::to_string(network->prefix));
            network->prefix = std::stoi(prefix);
        }
        m_networks.push_back(*network);
    }
}

bool TrustedProxies::Contains(std::string_view address) const
{
    const std::optional<Network> peer = Address(address);
    if (!peer)
        return false;
    for (const Network& network : m_networks)
    {
        // The bytes of the two families share one array, so comparing across families would match
        // unrelated addresses.
        if (network.family != peer->family)
            continue;
        bool inside = true;
        for (int bit = 0; bit < network.prefix && inside; ++bit)
        {
            // Bits count from the highest of each byte. For a /12, bits 0 to 7 compare all of byte
            // 0 and bits 8 to 11 the top half of byte 1. A prefix of 0 compares nothing and so
            // takes in the whole family.
            const unsigned mask = 0x80u >> (bit % 8);
            inside = (network.bytes[bit / 8] & mask) == (peer->bytes[bit / 8] & mask);
        }
        if (inside)
            return true;
    }
    return false;
}

std::string TrustedProxies::ClientOf(const std::string& peer, std::string_view forwardedFor) const
{
    if (forwardedFor.empty() || !Contains(peer))
        return peer;
    // Right to left: each trusted hop vouches for the one before it; the first untrusted one is the client.
    std::string client = peer;
    while (!forwardedFor.empty())
    {
        const std::size_t comma = forwardedFor.rfind(',');
        const std::string_view hop =
            TrimHttpWhitespace(comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1));
        forwardedFor = comma == std::string_view::npos ? std::string_view() : forwardedFor.substr(0, comma);
        if (!Address(hop))
            break; // what the proxies did not write cannot be told apart from a lie
        client = std::string(hop);
        if (!Contains(hop))
            break;
    }
    return client;
}
} // namespace Zarnith::Server
