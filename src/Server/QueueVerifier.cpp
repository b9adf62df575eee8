/*
 * Runs worker threads that take queued replays from PostgreSQL, hand each to a verifier process
 * and store the answer. A worker owns its process and its listening connection, so the threads
 * share only the stop flag. Taking and answering happen in one transaction, so a failure between
 * them rolls back both.
 */
#include "Server/QueueVerifier.h"

#include <cstdio>

#include <pqxx/pqxx>

#include "Server/VerificationQueueSql.h"
#include "Server/VerifierProcess.h"

namespace Zarnith::Server
{
namespace
{
// How long an idle worker waits for a NOTIFY before it looks at the queue anyway.
constexpr long kIdleMicroseconds = 200000;
constexpr std::chrono::seconds kRetry{1};
constexpr std::chrono::minutes kForgetEvery{1};

// A connection that hears the API servers' NOTIFY: an idle worker wakes when a replay comes.
struct Listener
{
    class Wake final : public pqxx::notification_receiver
    {
    public:
        explicit Wake(pqxx::connection& connection)
            : pqxx::notification_receiver(connection, VerificationQueueSql::kQueuedChannel)
        {
        }
        // Empty because the arrival alone ends the wait; the queue itself says what to do.
        void operator()(const std::string&, int) override {}
    };
    explicit Listener(const std::string& url) : connection(url), wake(connection) {}
    pqxx::connection connection;
    // Declared after the connection it registers with, so it is also destroyed before it.
    Wake wake;
};
} // namespace

QueueVerifier::QueueVerifier(std::string url, std::filesystem::path executable, int workers)
    : m_url(std::move(url)), m_executable(std::move(executable))
{
    // Only the first worker runs the periodic clean-up: three workers get true, false, false.
    for (int i = 0; i < workers; ++i)
        m_threads.emplace_back([this, i] { Work(i == 0); });
}

QueueVerifier::~QueueVerifier() { Stop(); }

void QueueVerifier::Stop()
{
    // Workers read the flag between turns, so a join can last as long as one replay. A second call
    // finds no thread joinable.
    m_stopping = true;
    for (std::thread& thread : m_threads)
        if (thread.joinable())
            thread.join();
}

void QueueVerifier::Work(bool forgets)
{
    VerifierProcess process(m_executable);
    process.Prepare();
    std::unique_ptr<Listener> listener;
    auto forgotten = std::chrono::steady_clock::now();
    while (!m_stopping)
    {
        try
        {
            if (!listener)
            {
                listener = std::make_unique<Listener>(m_url);
                pqxx::work schema(listener->connection);
                for (const char* statement : VerificationQueueSql::kSchema)
                    schema.exec(statement);
                schema.commit();
            }
            if (forgets && std::chrono::steady_clock::now() - forgotten > kForgetEvery)
            {
                // The temporary ends with this statement, freeing the connection for the next
                // transaction.
                pqxx::nontransaction(listener->connection).exec(VerificationQueueSql::kForget);
                forgotten = std::chrono::steady_clock::now();
            }
            pqxx::work work(listener->connection);
            const pqxx::result taken = work.exec(VerificationQueueSql::kTake);
            if (taken.empty())
            {
                // PostgreSQL delivers no notification inside an open transaction, so this one ends
                // before the wait.
                work.commit();
                listener->connection.await_notification(0, kIdleMicroseconds);
                continue;
            }
            const std::optional<std::string> answer =
                process.Ask(taken[0][1].as<std::string>(), std::chrono::milliseconds(taken[0][2].as<std::int64_t>()));
            // No answer from the process is stored as empty text.
            work.exec_params(VerificationQueueSql::kAnswer, taken[0][0].as<std::int64_t>(), answer.value_or(""));
            work.exec_params(VerificationQueueSql::kAnswered, taken[0][0].as<std::string>());
            work.commit();
        }
        catch (const std::exception& error)
        {
            std::fprintf(stderr, "zarnith-server: verifier: %s; trying again\n", error.what());
            // The next turn then reconnects, listens again and reruns the schema.
            listener.reset();
            std::this_thread::sleep_for(kRetry);
        }
    }
}
} // namespace Zarnith::Server
