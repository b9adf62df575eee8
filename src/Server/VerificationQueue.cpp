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
constexpr std::size_t kConnections = 8;
constexpr std::chrono::milliseconds kFirstLook{2};
constexpr std::chrono::milliseconds kLongestLook{20};
} // namespace

struct VerificationQueue::Session
{
    explicit Session(const std::string& url) : connection(url) {}
    pqxx::connection connection;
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
}

VerificationQueue::~VerificationQueue() = default;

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
        if (work.exec(VerificationQueueSql::kWaiting)[0][0].as<std::int64_t>() >= static_cast<std::int64_t>(m_longestQueue))
            return std::nullopt;
        id = work.exec_params1(VerificationQueueSql::kAdd, replay, static_cast<std::int64_t>(timeout.count()),
                               static_cast<std::int64_t>(m_longestWait.count()))[0]
                 .as<std::int64_t>();
        work.exec("NOTIFY verifications"); // wakes an idle verifier at once
        work.commit();
    }
    catch (const std::exception& error)
    {
        if (dynamic_cast<const pqxx::broken_connection*>(&error) != nullptr)
            connection.Discard();
        throw StorageError(std::string("postgresql: the verification queue: ") + error.what());
    }
    // Answered a little before the caller stops waiting.
    const auto deadline = std::chrono::steady_clock::now() + m_longestWait + timeout + std::chrono::milliseconds(500);
    return std::async(std::launch::async, [this, id, deadline] { return Await(id, deadline); });
}

Verdict VerificationQueue::Await(std::int64_t id, std::chrono::steady_clock::time_point deadline)
{
    std::chrono::milliseconds look = kFirstLook;
    while (std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(look);
        look = std::min(look * 2, kLongestLook);
        auto connection = m_connections.Acquire();
        try
        {
            pqxx::nontransaction work(connection->connection);
            const pqxx::result answer = work.exec_params(VerificationQueueSql::kAnswerOf, id);
            if (answer.empty() || answer[0][0].is_null())
                continue;
            const std::string text = answer[0][0].as<std::string>();
            work.exec_params(VerificationQueueSql::kRemove, id);
            return VerificationPool::Read(text.empty() ? std::nullopt : std::optional<std::string>(text));
        }
        catch (const pqxx::broken_connection&)
        {
            connection.Discard();
        }
    }
    Verdict late;
    late.status = Verdict::Status::Busy;
    late.message = "no verifier answered in time";
    return late;
}
} // namespace Zarnith::Server
