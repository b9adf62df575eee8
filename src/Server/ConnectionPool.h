#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Zarnith::Server
{
// Connections opened on demand, at most `capacity` of them, each lent to one thread at a time: the
// handler threads read side by side instead of queueing on one connection.
template <class Connection>
class ConnectionPool
{
public:
    using Opener = std::function<std::unique_ptr<Connection>()>;

    // Gives the connection back when it goes, unless Discard() was called (a broken one).
    class Lease
    {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection) : m_pool(&pool), m_connection(std::move(connection)) {}
        Lease(Lease&& other) noexcept : m_pool(std::exchange(other.m_pool, nullptr)), m_connection(std::move(other.m_connection)) {}
        Lease& operator=(Lease&&) = delete;
        ~Lease()
        {
            if (m_pool != nullptr)
                m_pool->GiveBack(std::move(m_connection));
        }
        Connection& operator*() const { return *m_connection; }
        Connection* operator->() const { return m_connection.get(); }
        void Discard() { m_connection.reset(); }

    private:
        ConnectionPool* m_pool; // null once moved from
        std::unique_ptr<Connection> m_connection;
    };

    ConnectionPool(Opener open, std::size_t capacity) : m_open(std::move(open)), m_capacity(capacity) {}

    // Waits while every connection is lent. What the opener throws reaches the caller.
    Lease Acquire()
    {
        std::unique_lock lock(m_mutex);
        m_returned.wait(lock, [this] { return !m_idle.empty() || m_opened < m_capacity; });
        if (!m_idle.empty())
        {
            std::unique_ptr<Connection> connection = std::move(m_idle.back());
            m_idle.pop_back();
            return Lease(*this, std::move(connection));
        }
        ++m_opened;
        lock.unlock();
        try
        {
            return Lease(*this, m_open());
        }
        catch (...)
        {
            GiveBack(nullptr);
            throw;
        }
    }

private:
    void GiveBack(std::unique_ptr<Connection> connection)
    {
        {
            std::lock_guard lock(m_mutex);
            if (connection)
                m_idle.push_back(std::move(connection));
            else
                --m_opened;
        }
        m_returned.notify_one();
    }

    Opener m_open;
    std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<std::unique_ptr<Connection>> m_idle;
    std::size_t m_opened = 0;
};
} // namespace Zarnith::Server
