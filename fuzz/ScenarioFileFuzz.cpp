// Any bytes as a scenario file: read, or refused with a scenario error that the command line turns
// into exit code 2; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Harnesses/Scenario.h"
#include "Platform/Engine/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Debug::SetEcho(false);
    try
    {
        Zarnith::Scenario::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    catch (const Zarnith::ScenarioError&)
    {
    }
    return 0;
}
