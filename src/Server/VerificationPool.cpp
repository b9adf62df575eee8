/*
 * Runs replays through verifier processes on a fixed set of threads fed by one bounded queue.
 * Submit queues a job and hands back the future of its promise; a worker in Work takes the oldest
 * job, asks its own process and fulfils the promise with what Read makes of the answer. The mutex
 * guards the queue and the stop flag, and is not held while a replay is verified.
 */
#include "Server/VerificationPool.h"

#include "Server/VerifierProcess.h"

namespace Zarnith::Server
{
VerificationPool::VerificationPool(std::filesystem::path executable, int workers, std::size_t longestQueue,
                                   std::chrono::milliseconds longestWait)
    : m_executable(std::move(executable)), m_longestQueue(longestQueue), m_longestWait(longestWait)
{
    for (int i = 0; i < workers; ++i)
        m_threads.emplace_back([this] { Work(); });
}

VerificationPool::~VerificationPool()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock, so a worker that has just found nothing to do cannot miss the
        // wake-up and sleep on through the join.
        m_stopping = true;
    }
    m_ready.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

std::chrono::milliseconds VerificationPool::LongestAnswer(std::chrono::milliseconds timeout) const
{
    // The longest wait in the queue, then the run, then a second to spare: a 5 s wait and a 10 s
    // timeout give 16 s.
    return m_longestWait + timeout + std::chrono::seconds(1);
}

std::optional<std::future<Verdict>> VerificationPool::Submit(std::string replay, std::chrono::milliseconds timeout)
{
    std::lock_guard lock(m_mutex);
    // Counts only jobs no worker has taken yet: with 2 workers and a limit of 8, up to 10 replays
    // may be under way. A limit of 0 refuses every replay.
    if (m_jobs.size() >= m_longestQueue)
        return std::nullopt;
    m_jobs.push_back(Job{std::move(replay), timeout, std::chrono::steady_clock::now() + m_longestWait, {}});
    // Taken before the lock is released, since a worker may then move the job out of the queue.
    std::future<Verdict> verdict = m_jobs.back().verdict.get_future();
    m_ready.notify_one();
    return verdict;
}

void VerificationPool::Work()
{
    VerifierProcess process(m_executable);
    process.Prepare();
    for (;;)
    {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_ready.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // Tested instead of m_stopping, so on shutdown the workers first empty the queue and
            // each queued caller still gets a verdict.
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        if (std::chrono::steady_clock::now() > job.startBy)
        {
            // Its caller has stopped waiting: the worker goes on to a replay someone waits for.
            Verdict late;
            late.status = Verdict::Status::Busy;
            late.message = "the replay waited too long for a verifier";
            job.verdict.set_value(std::move(late));
            continue;
        }
        job.verdict.set_value(Read(process.Ask(job.replay, job.timeout)));
    }
}

Verdict VerificationPool::Read(const std::optional<std::string>& answer)
{
    Verdict verdict;
    if (!answer)
    {
        verdict.message = "the verifier stopped before it answered";
        return verdict;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the branch below.
    const auto document = nlohmann::ordered_json::parse(*answer, nullptr, false);
    if (!document.is_object())
    {
        verdict.message = "the verifier answered something unreadable";
        return verdict;
    }
    const std::string status = document.value("status", "");
    verdict.message = document.value("message", "");
    verdict.report = document.value("report", nlohmann::ordered_json());
    // A missing or unknown status counts as Failed, so a word this server does not know is never
    // taken for a match.
    verdict.status = status == "matches"        ? Verdict::Status::Matches
                     : status == "mismatch"     ? Verdict::Status::Mismatch
                     : status == "damaged"      ? Verdict::Status::Damaged
                     : status == "otherVersion" ? Verdict::Status::OtherVersion
                                                : Verdict::Status::Failed;
    return verdict;
}
} // namespace Zarnith::Server
