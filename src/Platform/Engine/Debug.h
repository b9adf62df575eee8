#pragma once
#include <exception>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
enum class LogType
{
    Info,
    Warning,
    Error,
    Exception
};

struct LogEntry
{
    LogType type;
    std::string message;
};

// The engine's log. Messages use composite formatting: "{0}" is the first argument.
class Debug
{
public:
    using Sink = std::function<void(const LogEntry&)>;

    template <class... Args>
    static void Log(std::string_view format, const Args&... args) { Write(LogType::Info, Format(format, args...)); }
    template <class... Args>
    static void LogWarning(std::string_view format, const Args&... args)
    {
        Write(LogType::Warning, Format(format, args...));
    }
    template <class... Args>
    static void LogError(std::string_view format, const Args&... args)
    {
        Write(LogType::Error, Format(format, args...));
    }
    static void LogException(const std::exception& exception) { Write(LogType::Exception, exception.what()); }

    // Formats like the log does; a malformed format is returned as it stands.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args)
    {
        if constexpr (sizeof...(Args) == 0)
            return std::string(format);
        else
        {
            try
            {
                return fmt::format(fmt::runtime(format), args...);
            }
            catch (const fmt::format_error&)
            {
                return std::string(format);
            }
        }
    }

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Whether messages are echoed to stderr (info to stdout is never done: stdout carries reports).
    static void SetEcho(bool echo);
    static void SetEchoLevel(LogType minimum);

    // Messages logged on other threads wait for the main thread, where the sinks run: at its
    // next message, or here (every frame, and after a worker is joined).
    static void DeliverQueued();

    static void Write(LogType type, std::string message);
    // "info", "warning", "error", "exception": how the log labels a message.
    static const char* TypeName(LogType type);
};

// Collects what is logged while it lives; tests read it.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    bool Contains(LogType type, std::string_view text) const;
    std::size_t Count(LogType type) const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<LogEntry> m_entries;
    int m_sink;
};
} // namespace Engine
