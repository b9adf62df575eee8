// Any bytes as a level file: both readers either read moves or refuse the text with an
// invalid-data error; nothing else may escape, and what the tools read must write and read back
// to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Gameplay/Levels/Encounter.h"
#include "Gameplay/Levels/InvalidDataException.h"
#include "Gameplay/Levels/LevelAssembler.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Platform/Engine/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Debug::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try
    {
        const Zarnith::LevelMoves moves = Zarnith::LevelUtility::LevelFromString(text);
        const std::string written = Zarnith::LevelUtility::LevelToString(moves);
        const Zarnith::LevelMoves again = Zarnith::LevelUtility::LevelFromString(written);
        if (Zarnith::LevelUtility::LevelToString(again) != written)
            std::abort();
    }
    catch (const Zarnith::InvalidDataException&)
    {
    }
    Zarnith::LevelAssembler assembler{std::string(text)};
    int interval = 0;
    for (int step = 0; step < 100000; ++step)
    {
        Zarnith::Encounter encounter;
        try
        {
            const int before = interval;
            if (!assembler.FillEncounter(interval, encounter))
                break;
            if (interval <= before)
                std::abort(); // reading must always move on
        }
        catch (const Zarnith::InvalidDataException&)
        {
            break;
        }
        catch (const std::invalid_argument&) // a corner named twice in one move
        {
            break;
        }
    }
    return 0;
}
