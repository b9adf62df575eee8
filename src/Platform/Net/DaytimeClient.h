#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Net/Endpoint.h"

namespace Engine
{
class MainThreadPoster;
}

namespace Moltrask::Net
{
// A client of the daytime protocol (RFC 867): connect, read what the server sends until it
// closes the connection.
class DaytimeClient
{
public:
    static constexpr std::uint16_t kPort = 13;

    struct Limits
    {
        double deadlineSeconds = 2.0; // for name lookup, connect and read together, per server
        std::size_t maxBytes = 1024;  // a longer answer is cut here
    };

    // One server, blocking. The empty string when it cannot be reached, refuses, resets the
    // connection or misses the deadline.
    static std::string Query(const Endpoint& server, const Limits& limits);
    // The servers in order until one answers with some text; empty when none does. Blocking.
    static std::string QueryInOrder(const std::vector<Endpoint>& servers, const Limits& limits);
    // QueryInOrder on a thread of its own; the answer is posted to the main thread, then
    // inFlight (if any) is counted down. Nobody waits for that thread: an application that ends
    // meanwhile never hears the answer.
    static void StartInOrder(std::vector<Endpoint> servers, const Limits& limits,
                             std::shared_ptr<Engine::MainThreadPoster> poster,
                             std::function<void(const std::string& answer)> onMainThread,
                             std::shared_ptr<std::atomic<int>> inFlight = nullptr);
};
} // namespace Moltrask::Net
