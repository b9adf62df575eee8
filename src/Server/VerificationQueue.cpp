/*
 * Sends replays to verifiers through a PostgreSQL table and waits for their answers. Submit adds a
 * row and starts Await on a thread of its own, which sleeps until the listener reports the row's
 * id or a short interval ends, then reads the row, deletes it and turns its text into a verdict.
 * The notification is only a hint; the row decides. The two id sets are shared under m_mutex, and
 * m_answered holds only ids that are also in m_waiting.
 */
#include "Server/VerificationQueue.h"

#include <thread>

#include <pqxx/pqxx>

#include "Server/IRunStorage.h"
#include "Server/VerificationPool.h"
#include "Server/VerificationQueueSql.h"

namespace Zarnith::Server
{
namespace
{
// A waiting caller takes a connection only while it looks at its row, so more than eight can wait
// at once. The listener's connection is not one of these.
constexpr std::size_t kConnections = 8;
// A caller looks at its replay's row this often when it hears nothing.
constexpr std::chrono::milliseconds kUnheardLook{250};
constexpr long kListenMicroseconds = 200000; // how soon the listener notices the queue going
constexpr std::chrono::seconds kListenRetry{1};
} // namespace

struct VerificationQueue::Session
{
    explicit Session(const std::string& url) : connection(url) {}
    pqxx::connection connection;
};

class VerificationQueue::Answered final : public pqxx::notification_receiver
{
public:
    Answered(pqxx::connection& connection, VerificationQueue& queue)
        : pqxx::notification_receiver(connection, VerificationQueueSql::kAnsweredChannel), m_queue(queue)
    {
    }
    void operator()(const std::string& payload, int) override
    {
        // At most 18 digits, which always fit in 64 bits, so stoll cannot throw; other payloads
        // are ignored.
        if (!payload.empty() && payload.size() < 19 && payload.find_first_not_of("0123456789") == std::string::npos)
            m_queue.Heard(std::stoll(payload));
    }

private:
    VerificationQueue& m_queue;
};

VerificationQueue::VerificationQueue(std::string url, std::size_t longestQueue, std::chrono::milliseconds longestWait)
    : m_url(std::move(url)), m_longestQueue(longestQueue), m_longestWait(longestWait),
      m_connections([this] { return std::make_unique<Session>(m_url); }, kConnections)
{
    try
    {
        const auto connection = m_connections.Acquire();
        pqxx::work work(connection->connection);
        for (const char* statement : VerificationQueueSql::kSchema)
            work.exec(statement);
        work.commit();
    }
    catch (const std::exception& error)
    {
        throw StorageError(std::string("postgresql: the verification queue: ") + error.what());
    }
    // Started last: if the schema fails, the constructor throws with no thread running, which
    // std::thread would not survive being destroyed with.
    m_listener = std::thread([this] { Listen(); });
}

VerificationQueue::~VerificationQueue()
{
    m_stopping = true;
    m_listener.join();
}

void VerificationQueue::Listen()
{
    while (!m_stopping)
    {
        try
        {
            pqxx::connection connection(m_url);
            Answered answered(connection, *this);
            // Whatever was answered before this connection listened is found by looking.
            Heard(0);
            while (!m_stopping)
                connection.await_notification(0, kListenMicroseconds);
        }
        catch (const std::exception&)
        {
            // Also reached when connecting fails, so an unreachable database is tried about once a
            // second and not in a tight loop. Callers meanwhile find their answers by looking.
            std::this_thread::sleep_for(kListenRetry);
        }
    }
}

void VerificationQueue::Heard(std::int64_t id)
{
    {
        std::lock_guard lock(m_mutex);
        // Id 0 stands for "any of them": every waiting caller is sent to look at its row. An id
        // nobody here waits for, such as another server's, is dropped, so m_answered cannot fill
        // up with strangers.
        if (id == 0)
            m_answered = m_waiting;
        else if (m_waiting.count(id) > 0)
            m_answered.insert(id);
        else
            return;
    }
    // All callers share one condition variable, so waking just one might wake the wrong one.
    m_heard.notify_all();
}

std::chrono::milliseconds VerificationQueue::LongestAnswer(std::chrono::milliseconds timeout) const
{
    return m_longestWait + timeout + std::chrono::seconds(1);
}

std::optional<std::future<Verdict>> VerificationQueue::Submit(std::string replay, std::chrono::milliseconds timeout)
{
    std::int64_t id = 0;
    auto connection = m_connections.Acquire();
    try
    {
        pqxx::work work(connection->connection);
        // Leaving here destroys the transaction without a commit, so nothing is queued.
        if (work.exec(VerificationQueueSql::kWaiting)[0][0].as<std::int64_t>() >= static_cast<std::int64_t>(m_longestQueue))
            return std::nullopt;
        id = work.exec_params1(VerificationQueueSql::kAdd, replay, static_cast<std::int64_t>(timeout.count()),
                               static_cast<std::int64_t>(m_longestWait.count()))[0]
                 .as<std::int64_t>();
        // PostgreSQL delivers a NOTIFY when its transaction commits, so a woken verifier can
        // already see the row.
        work.exec(VerificationQueueSql::kQueued);
        {
            // Before the commit, so that no answer can come before its caller waits for it.
            std::lock_guard lock(m_mutex);
            m_waiting.insert(id);
        }
        work.commit();
    }
    catch (const std::exception& error)
    {
        {
            std::lock_guard lock(m_mutex);
            // If the failure came before the insert, id is still 0, which is not in the set, and
            // erasing it does nothing.
            m_waiting.erase(id);
        }
        if (dynamic_cast<const pqxx::broken_connection*>(&error) != nullptr)
            connection.Discard();
        throw StorageError(std::string("postgresql: the verification queue: ") + error.what());
    }
    // Answered a little before the caller stops waiting.
    const auto deadline = std::chrono::steady_clock::now() + m_longestWait + timeout + std::chrono::milliseconds(500);
    // The future of std::async waits in its destructor for Await to end, and Await uses this
    // queue, so the queue must outlive the futures it gave out.
    return std::async(std::launch::async, [this, id, deadline] { return Await(id, deadline); });
}

Verdict VerificationQueue::Await(std::int64_t id, std::chrono::steady_clock::time_point deadline)
{
    const auto forget = [this, id] {
        std::lock_guard lock(m_mutex);
        m_waiting.erase(id);
        m_answered.erase(id);
    };
    while (std::chrono::steady_clock::now() < deadline)
    {
        {
            std::unique_lock lock(m_mutex);
            m_heard.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() + kUnheardLook),
                               [this, id] { return m_answered.count(id) > 0; });
            // Cleared before the look, not after: a word that comes during the look then stays set
            // and ends the next wait at once.
            m_answered.erase(id);
        }
        auto connection = m_connections.Acquire();
        try
        {
            // Each statement commits by itself, so the delete below needs no commit.
            pqxx::nontransaction work(connection->connection);
            const pqxx::result answer = work.exec_params(VerificationQueueSql::kAnswerOf, id);
            // No row or no answer yet: back to waiting, with the connection released on the way.
            if (answer.empty() || answer[0][0].is_null())
                continue;
            const std::string text = answer[0][0].as<std::string>();
            work.exec_params(VerificationQueueSql::kRemove, id);
            forget();
            // An empty text means the verifier had no answer to give, which Read reports as a
            // verifier that stopped.
            return VerificationPool::Read(text.empty() ? std::nullopt : std::optional<std::string>(text));
        }
        catch (const pqxx::broken_connection&)
        {
            connection.Discard();
        }
    }
    forget();
    Verdict late;
    late.status = Verdict::Status::Busy;
    late.message = "no verifier answered in time";
    return late;
}
} // namespace Zarnith::Server
