#include "Platform/Engine/Debug.h"

#include <algorithm>
#include <cstdio>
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

const char* Label(LogType type)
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
} // namespace

int Debug::AddSink(Sink sink)
{
    auto& list = Sinks();
    list.sinks.emplace_back(++list.nextId, std::move(sink));
    return list.nextId;
}

void Debug::RemoveSink(int id)
{
    auto& sinks = Sinks().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

void Debug::SetEcho(bool echo) { Sinks().echo = echo; }
void Debug::SetEchoLevel(LogType minimum) { Sinks().echoLevel = minimum; }

void Debug::Write(LogType type, std::string message)
{
    auto& list = Sinks();
    if (list.echo && type >= list.echoLevel)
        std::fprintf(stderr, "[%s] %s\n", Label(type), message.c_str());
    const LogEntry entry{type, std::move(message)};
    // A sink may remove itself while being called.
    const auto snapshot = list.sinks;
    for (const auto& [id, sink] : snapshot)
        sink(entry);
}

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
