// Reads any bytes as the controls of the preferences: the reader must never crash, refuse only with
// std::invalid_argument, and what it accepts must read back the same from its own text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "Persistence/ControlBindings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try
    {
        const Zarnith::ControlBindings bindings = Zarnith::ControlBindings::Parse(text);
        const std::string written = bindings.Format();
        if (Zarnith::ControlBindings::Parse(written).Format() != written)
            std::abort();
    }
    catch (const std::invalid_argument&)
    {
    }
    return 0;
}
