// Any bytes as the server's answers about shared levels (a page of the list, one level): each
// either reads or is refused with a LevelFileError, and every row read keeps to the rules of ids and
// names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Platform/Engine/Debug.h"
#include "Services/LevelSharing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Debug::SetEcho(false);
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    try
    {
        for (const Zarnith::LevelSharing::Row& row : Zarnith::LevelSharing::ReadList(body))
            if (!Zarnith::LevelFile::IsId(row.id) || !Zarnith::LevelFile::NameProblem(row.name).empty() ||
                !Zarnith::LevelFile::NameProblem(row.author).empty())
                std::abort();
    }
    catch (const Zarnith::LevelFileError&)
    {
    }
    try
    {
        const Zarnith::LevelFile level = Zarnith::LevelSharing::ReadLevel(body, "0ef942dd6bd53ad14a5c8d76ecf76dd8");
        if (level.Id() != "0ef942dd6bd53ad14a5c8d76ecf76dd8")
            std::abort();
    }
    catch (const Zarnith::LevelFileError&)
    {
    }
    return 0;
}
