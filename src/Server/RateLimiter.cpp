/*
 * Refills a client's bucket from the time passed since its last request and then takes one token,
 * all under one mutex; full buckets are swept out now and then once there are many.
 */
#include "Server/RateLimiter.h"

#include <algorithm>

namespace Zarnith::Server
{
namespace
{
constexpr std::size_t kSweepAbove = 10000;
}

bool RateLimiter::Allow(const std::string& client, Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    if (m_buckets.size() > kSweepAbove && now - m_lastSweep > std::chrono::seconds(1))
        Forget(now);
    auto [found, added] = m_buckets.try_emplace(client, Bucket{m_burst, now});
    Bucket& bucket = found->second;
    const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    // At 30 a minute, 0.5 tokens become 2.0 after 3 seconds, never more than the burst. The time
    // is read before the lock, so it can be older than the bucket's; max keeps that from taking
    // tokens away.
    bucket.tokens = std::min(m_burst, bucket.tokens + std::max(0.0, seconds) * m_perSecond);
    bucket.updated = now;
    if (bucket.tokens < 1.0)
        return false;
    bucket.tokens -= 1.0;
    return true;
}

void RateLimiter::Forget(Clock::time_point now)
{
    m_lastSweep = now;
    // A bucket refilled to the brim says nothing a new one would not.
    std::erase_if(m_buckets, [&](const auto& item) {
        const double seconds = std::chrono::duration<double>(now - item.second.updated).count();
        return item.second.tokens + seconds * m_perSecond >= m_burst;
    });
}
} // namespace Zarnith::Server
