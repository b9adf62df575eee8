#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace Engine
{
// One line per press the game reads: the CLOCK_MONOTONIC nanoseconds it was dated at, its kind
// ("pointer", "key", "pad") and the frame that judged it. Written through a buffer of its own, so
// a line costs no allocation.
class InputLog
{
public:
    enum class Kind
    {
        Pointer,
        Key,
        Pad
    };

    // Throws std::runtime_error when the file cannot be written.
    explicit InputLog(const std::string& path);
    ~InputLog();
    InputLog(const InputLog&) = delete;
    InputLog& operator=(const InputLog&) = delete;

    void Write(std::int64_t monotonicNs, Kind kind, long frame);

private:
    std::FILE* m_file = nullptr;
    char m_buffer[1 << 14];
};
} // namespace Engine
