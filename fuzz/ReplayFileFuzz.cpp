// Any bytes as a replay file: read (and written back the same way), or refused with a replay
// error that the command line and the server turn into a clear answer; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Replays/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try
    {
        const Zarnith::Replay replay = Zarnith::Replay::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        if (Zarnith::Replay::Parse(replay.Encode()).Encode() != replay.Encode())
            std::abort();
    }
    catch (const Zarnith::ReplayError&)
    {
    }
    return 0;
}
