// Any bytes as a rhythm file: read or refused with an invalid-data error, and what is read writes
// and reads back to the same rhythm.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "Gameplay/Levels/InvalidDataException.h"
#include "Gameplay/Levels/RhythmUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<Zarnith::RythmEntity> rhythm;
    try
    {
        Zarnith::RhythmUtility::RhythmFromString(text, rhythm);
    }
    catch (const Zarnith::InvalidDataException&)
    {
        return 0;
    }
    std::vector<Zarnith::RythmEntity> again;
    Zarnith::RhythmUtility::RhythmFromString(Zarnith::RhythmUtility::RhythmToString(rhythm), again);
    if (again != rhythm)
        std::abort();
    return 0;
}
