#pragma once
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Zarnith::Server
{
// A token bucket per client: `burst` requests at once, then `perMinute` spread over the minute.
// Clients quiet for a while are forgotten, so a flood of addresses cannot fill the memory.
class RateLimiter
{
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perMinute, double burst) : m_perSecond(perMinute / 60.0), m_burst(burst) {}

    // Takes a token from the client's bucket; false when it is empty.
    bool Allow(const std::string& client, Clock::time_point now = Clock::now());

private:
    struct Bucket
    {
        double tokens = 0.0;
        Clock::time_point updated;
    };
    void Forget(Clock::time_point now);

    double m_perSecond;
    double m_burst;
    std::mutex m_mutex;
    std::unordered_map<std::string, Bucket> m_buckets;
    Clock::time_point m_lastSweep;
};
} // namespace Zarnith::Server
