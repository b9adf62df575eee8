/*
 * Turns each press into one text line of a file that stays open from construction to destruction.
 */
#include "Platform/Sdl/InputLog.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace Engine
{
namespace
{
const char* NameOf(InputLog::Kind kind)
{
    switch (kind)
    {
    case InputLog::Kind::Pointer: return "pointer";
    case InputLog::Kind::Key: return "key";
    case InputLog::Kind::Pad: return "pad";
    }
    return "pointer";
}
} // namespace

InputLog::InputLog(const std::string& path) : m_file(std::fopen(path.c_str(), "w"))
{
    if (m_file == nullptr)
        throw std::runtime_error("Cannot write the input log " + path + ": " + std::strerror(errno));
    // setvbuf has to come before the first write to the stream. The buffer is a member because it
    // must still exist when fclose flushes it in the destructor.
    std::setvbuf(m_file, m_buffer, _IOFBF, sizeof m_buffer);
}

InputLog::~InputLog() { std::fclose(m_file); }

void InputLog::Write(std::int64_t monotonicNs, Kind kind, long frame)
{
    std::fprintf(m_file, "%lld %s %ld\n", static_cast<long long>(monotonicNs), NameOf(kind), frame);
}
} // namespace Engine
