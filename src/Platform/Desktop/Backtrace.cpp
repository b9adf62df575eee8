/*
 * Turns the current call stack into readable text, one numbered line per frame. Describe collects
 * the return addresses, then opens a libdwfl session on the running process to look up symbol,
 * source line or module file. What cannot be found is left out, down to the bare address.
 */
#include "Platform/Desktop/Backtrace.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <iterator>
#include <memory>
#include <unistd.h>

#include <elfutils/libdwfl.h>

namespace Engine
{
namespace
{
constexpr int kLongestTrace = 64;

std::string Demangled(const char* name)
{
    int status = 0;
    // The demangler allocates with malloc, hence std::free. Names it rejects, such as plain C
    // ones, are returned unchanged.
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(name);
}

std::string Hex(std::uintptr_t value)
{
    // Two digits per byte suffice; to_chars adds no terminator, so the end comes from its result.
    char digits[2 * sizeof value];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value, 16);
    return "0x" + std::string(std::begin(digits), written.ptr);
}

struct Modules
{
    Modules()
    {
        m_callbacks.find_elf = dwfl_linux_proc_find_elf;
        m_callbacks.find_debuginfo = dwfl_standard_find_debuginfo;
        // The session keeps pointers into this object, so it must not be copied or moved.
        m_callbacks.debuginfo_path = &m_debuginfoPath;
        m_dwfl = dwfl_begin(&m_callbacks);
        if (m_dwfl != nullptr && dwfl_linux_proc_report(m_dwfl, ::getpid()) != 0)
        {
            // Without a module list the session is dropped, and Describe gives addresses only.
            dwfl_end(m_dwfl);
            m_dwfl = nullptr;
        }
        if (m_dwfl != nullptr)
            dwfl_report_end(m_dwfl, nullptr, nullptr);
    }
    ~Modules()
    {
        if (m_dwfl != nullptr)
            dwfl_end(m_dwfl);
    }

    std::string Describe(std::uintptr_t address) const
    {
        std::string line = Hex(address);
        Dwfl_Module* module = m_dwfl != nullptr ? dwfl_addrmodule(m_dwfl, address) : nullptr;
        if (module == nullptr)
            return line;
        if (const char* name = dwfl_module_addrname(module, address))
            line += " " + Demangled(name);
        if (Dwfl_Line* source = dwfl_module_getsrc(module, address))
        {
            int number = 0;
            if (const char* file = dwfl_lineinfo(source, nullptr, &number, nullptr, nullptr, nullptr))
                return line + " at " + file + ":" + std::to_string(number);
        }
        if (const char* file = dwfl_module_info(module, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr))
            line += std::string(" in ") + file;
        return line;
    }

    char* m_debuginfoPath = nullptr;
    Dwfl_Callbacks m_callbacks{};
    Dwfl* m_dwfl = nullptr;
};
} // namespace

void Backtrace::Prepare()
{
    // The first backtrace call may load a library and allocate; doing it early spares a later
    // trace that work.
    void* frames[1];
    ::backtrace(frames, 1);
}

std::string Backtrace::Describe(int skip)
{
    void* frames[kLongestTrace];
    const int count = ::backtrace(frames, kLongestTrace);
    const Modules modules;
    std::string text;
    // Frame 0 is this method itself, so a skip of 0 starts at its caller, printed as #0.
    for (int i = skip + 1; i < count; ++i)
    {
        // A return address points past its call; one byte back is the call's own line.
        const auto address = reinterpret_cast<std::uintptr_t>(frames[i]) - 1;
        text += "#" + std::to_string(i - skip - 1) + " " + modules.Describe(address) + "\n";
    }
    return text;
}
} // namespace Engine
