#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Common/Event.h"

namespace Moltrask
{
// A notification whose handler list may be changed from any thread: each change replaces the
// list under a lock, and a raise calls the list it found, outside the lock.
template <class... Args>
class ConcurrentEvent
{
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler)
    {
        const std::lock_guard lock(m_mutex);
        auto next = m_entries ? std::make_shared<List>(*m_entries) : std::make_shared<List>();
        const EventToken token{++m_lastId};
        next->push_back({token, std::move(handler)});
        m_entries = std::move(next);
        return token;
    }

    bool Remove(EventToken token)
    {
        const std::lock_guard lock(m_mutex);
        if (!m_entries)
            return false;
        auto next = std::make_shared<List>();
        for (const Entry& entry : *m_entries)
            if (entry.token != token)
                next->push_back(entry);
        const bool removed = next->size() != m_entries->size();
        m_entries = std::move(next);
        return removed;
    }

    void Raise(Args... args) const
    {
        std::shared_ptr<const List> snapshot;
        {
            const std::lock_guard lock(m_mutex);
            snapshot = m_entries;
        }
        if (snapshot)
            for (const Entry& entry : *snapshot)
                entry.handler(args...);
    }

private:
    struct Entry
    {
        EventToken token;
        Handler handler;
    };
    using List = std::vector<Entry>;

    mutable std::mutex m_mutex;
    std::shared_ptr<const List> m_entries;
    std::uint64_t m_lastId = 0;
};
} // namespace Moltrask
