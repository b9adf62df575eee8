/*
 * Routes log messages to registered sinks and, from a minimum level up, to stderr. Messages
 * written on the main thread are dispatched at once, while those from other threads wait in a
 * mutex-guarded queue until the main thread next writes or calls DeliverQueued(). Sinks therefore
 * run on the main thread only, and the sink list has no lock of its own, so sinks and echo
 * settings must be changed from that thread.
 */
#include "Platform/Engine/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine
{
namespace
{
struct SinkList
{
    std::vector<std::pair<int, Debug::Sink>> sinks;
    int nextId = 0;
    bool echo = true;
    LogType echoLevel = LogType::Warning;
};

SinkList& Sinks()
{
    static SinkList s_sinks;
    return s_sinks;
}

// The thread that initialises the program's statics is the one that runs main().
const std::thread::id s_mainThread = std::this_thread::get_id();

struct WorkerQueue
{
    std::mutex mutex;
    std::vector<LogEntry> entries;
};

WorkerQueue& Queued()
{
    static WorkerQueue s_queue;
    return s_queue;
}

void Dispatch(const LogEntry& entry)
{
    auto& list = Sinks();
    // The echo level filters stderr only; sinks receive entries of every type.
    if (list.echo && entry.type >= list.echoLevel)
        std::fprintf(stderr, "[%s] %s\n", Debug::TypeName(entry.type), entry.message.c_str());
    // A sink may remove itself while being called.
    const auto snapshot = list.sinks;
    // Because the copy is iterated, a sink removed by an earlier one still gets this entry, and
    // one added now starts with the next.
    for (const auto& [id, sink] : snapshot)
        sink(entry);
}

} // namespace

int Debug::AddSink(Sink sink)
{
    auto& list = Sinks();
    // Ids start at 1 and are not reused after removal.
    list.sinks.emplace_back(++list.nextId, std::move(sink));
    return list.nextId;
}

void Debug::RemoveSink(int id)
{
    auto& sinks = Sinks().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

const char* Debug::TypeName(LogType type)
{
    switch (type)
    {
    case LogType::Info: return "info";
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Exception: return "exception";
    }
    return "log";
}

void Debug::SetEcho(bool echo) { Sinks().echo = echo; }
void Debug::SetEchoLevel(LogType minimum) { Sinks().echoLevel = minimum; }

void Debug::DeliverQueued()
{
    if (std::this_thread::get_id() != s_mainThread)
        return;
    std::vector<LogEntry> entries;
    {
        const std::lock_guard lock(Queued().mutex);
        // Swapping keeps the lock short and releases it before dispatch: a sink that logs
        // re-enters DeliverQueued(), which takes this mutex again.
        entries.swap(Queued().entries);
    }
    for (const LogEntry& entry : entries)
        Dispatch(entry);
}

void Debug::Write(LogType type, std::string message)
{
    if (std::this_thread::get_id() != s_mainThread)
    {
        const std::lock_guard lock(Queued().mutex);
        Queued().entries.push_back(LogEntry{type, std::move(message)});
        return;
    }
    // Entries already queued by workers go out before this one.
    DeliverQueued();
    Dispatch(LogEntry{type, std::move(message)});
}

// The sink captures this, so the object must stay at its address until the destructor removes it.
LogCapture::LogCapture() : m_sink(Debug::AddSink([this](const LogEntry& e) { m_entries.push_back(e); })) {}
LogCapture::~LogCapture() { Debug::RemoveSink(m_sink); }

bool LogCapture::Contains(LogType type, std::string_view text) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const LogEntry& e) {
        return e.type == type && e.message.find(text) != std::string::npos;
    });
}

std::size_t LogCapture::Count(LogType type) const
{
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [type](const LogEntry& e) { return e.type == type; }));
}
} // namespace Engine
