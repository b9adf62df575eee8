/*
 * Install works out the paths and header, then hooks fatal signals and std::terminate. Whichever
 * handler runs first calls Report, which writes the version, the cause, the backtrace and the
 * log's tail, then leaves a marker file holding the report's path. The process still ends by the
 * signal or by abort. On a later start, TakeUntoldReport reads that marker and removes it.
 */
#include "Platform/Desktop/CrashReporter.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Platform/Desktop/Backtrace.h"
#include "Platform/Desktop/BuildInfo.h"

namespace Engine
{
namespace fs = std::filesystem;

namespace
{
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr off_t kLogTail = 4096;

// Filled by Install before the handlers exist, so a handler finds its paths and header ready and
// has less to build.
struct Destination
{
    std::string report;
    std::string untold;
    std::string log;
    std::string header;
};

Destination s_destination;
// Set by the first crash. A second one, raised while reporting, finds it true and goes straight to
// ending the process instead of starting over.
std::atomic<bool> s_reporting{false};

void WriteAll(int descriptor, const std::string& text)
{
    // One write may take only part of the text, so the loop goes on from there; an error or a zero
    // count gives up.
    std::size_t done = 0;
    while (done < text.size())
    {
        const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
}

// The end of the log, from the first whole line.
std::string LogTail()
{
    const int log = ::open(s_destination.log.c_str(), O_RDONLY | O_CLOEXEC);
    if (log < 0)
        return "(the log cannot be read)\n";
    const off_t size = ::lseek(log, 0, SEEK_END);
    // A log of 10000 bytes is read from 5904 on, one of up to 4096 bytes from its start.
    const off_t from = size > kLogTail ? size - kLogTail : 0;
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    ::lseek(log, from, SEEK_SET);
    const ssize_t read = ::read(log, tail.data(), tail.size());
    ::close(log);
    tail.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    // A read from the middle probably starts inside a line, so the text up to the first newline
    // goes. Without a newline the piece stays whole.
    if (from > 0)
        if (const std::size_t newline = tail.find('\n'); newline != std::string::npos)
            tail.erase(0, newline + 1);
    return tail;
}

// Memory may be damaged by now: the report is written in steps, so each step that succeeds is on
// disk even when a later one fails.
void Report(const std::string& what, int skip)
{
    const int report = ::open(s_destination.report.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (report < 0)
        return;
    WriteAll(report, s_destination.header + "Crash: " + what + "\n\nBacktrace:\n");
    // The extra one leaves out Report itself; the 1 passed by both handlers leaves out the
    // handler.
    WriteAll(report, Backtrace::Describe(skip + 1));
    WriteAll(report, "\nLast lines of the log (" + s_destination.log + "):\n" + LogTail());
    ::close(report);
    // Written after the report, so the marker does not name a file that could not be opened.
    const int untold = ::open(s_destination.untold.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (untold >= 0)
    {
        WriteAll(untold, s_destination.report);
        ::close(untold);
    }
    WriteAll(STDERR_FILENO, "zarnith: crashed (" + what + "); the report is " + s_destination.report + "\n");
}

void OnSignal(int signal)
{
    if (!s_reporting.exchange(true))
        Report(std::string("signal ") + std::to_string(signal) + " (" + sigabbrev_np(signal) + ")", 1);
    // The default action ends the process as the signal would have, with its core dump.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnTerminate()
{
    if (!s_reporting.exchange(true))
    {
        std::string what = "terminated without an exception";
        if (const std::exception_ptr current = std::current_exception())
            try
            {
                // Rethrowing is how the type is recovered, and with it the message of a
                // std::exception.
                std::rethrow_exception(current);
            }
            catch (const std::exception& error)
            {
                what = std::string("uncaught exception: ") + error.what();
            }
            catch (...)
            {
                what = "uncaught exception of an unknown type";
            }
        Report(what, 1);
    }
    // With the default action back, abort ends the process without passing through OnSignal.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}
} // namespace

void CrashReporter::Install(const fs::path& folder, const fs::path& log)
{
    const std::string name = log.stem().string();
    // The log's name must contain a '-', or substr throws.
    // "zarnith-2027-01-03T10-00-32.123-4711.log" gives "crash-2027-01-03T10-00-32.123-4711.txt",
    // so report and log pair up by name.
    s_destination.report = (folder / ("crash" + name.substr(name.find('-')) + ".txt")).string();
    s_destination.untold = (folder / kUntoldFile).string();
    s_destination.log = log.string();
    s_destination.header = BuildInfo::VersionLine("zarnith") + "\n";
    Backtrace::Prepare();
    std::set_terminate(OnTerminate);
    struct sigaction action{};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action on entry, and SA_NODEFER leaves the signal
    // unblocked, so the same fault inside the handler ends the process and raise acts at once.
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (const int signal : kFatalSignals)
        sigaction(signal, &action, nullptr);
}

std::optional<fs::path> CrashReporter::TakeUntoldReport(const fs::path& folder)
{
    const fs::path untold = folder / kUntoldFile;
    std::ifstream file(untold);
    if (!file)
        return std::nullopt;
    std::string report;
    std::getline(file, report);
    file.close();
    std::error_code ignored;
    // Removed before the check for an empty path, so an empty marker is cleared too. The report
    // itself stays.
    fs::remove(untold, ignored);
    if (report.empty())
        return std::nullopt;
    return fs::path(report);
}
} // namespace Engine
