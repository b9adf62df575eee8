#include <gtest/gtest.h>

#include <stdexcept>

#include "Server/TrustedProxies.h"

using Zarnith::Server::TrustedProxies;

TEST(TrustedProxies, OnlyATrustedPeerNamesTheClient)
{
    const TrustedProxies proxies({"10.0.0.0/8", "192.168.1.7", "fd00::/8"});
    const struct
    {
        const char* peer;
        const char* forwardedFor;
        const char* client;
    } cases[] = {
        {"203.0.113.5", "", "203.0.113.5"},
        {"203.0.113.5", "198.51.100.1", "203.0.113.5"},          // an untrusted peer's header is ignored
        {"10.1.2.3", "198.51.100.1", "198.51.100.1"},            // a trusted proxy names its client
        {"192.168.1.7", "198.51.100.1", "198.51.100.1"},
        {"192.168.1.8", "198.51.100.1", "192.168.1.8"},          // a single address trusts only itself
        {"10.1.2.3", "6.6.6.6, 198.51.100.1, 10.9.9.9", "198.51.100.1"}, // the nearest untrusted hop, not the client's own claim
        {"10.1.2.3", "10.0.0.1, 10.0.0.2", "10.0.0.1"},
        {"10.1.2.3", "junk, 198.51.100.1", "198.51.100.1"},
        {"10.1.2.3", "198.51.100.1, junk", "10.1.2.3"},          // what no proxy wrote stops the walk
        {"fd12::1", "2001:db8::9", "2001:db8::9"},
        {"fe80::1", "2001:db8::9", "fe80::1"},
        {"::ffff:10.1.2.3", "198.51.100.1", "::ffff:10.1.2.3"},  // a mapped address is another family
    };
    for (const auto& c : cases)
        EXPECT_EQ(proxies.ClientOf(c.peer, c.forwardedFor), c.client) << c.peer << " / " << c.forwardedFor;
}

TEST(TrustedProxies, WhatIsNoCidrIsRefused)
{
    for (const char* cidr : {"", "10.0.0.0/33", "10.0.0.0/", "10.0.0/8", "::1/129", "host.example", "10.0.0.0/8x"})
        EXPECT_THROW(TrustedProxies({cidr}), std::invalid_argument) << cidr;
    EXPECT_NO_THROW(TrustedProxies({"0.0.0.0/0", "::/0", "127.0.0.1/32"}));
}
