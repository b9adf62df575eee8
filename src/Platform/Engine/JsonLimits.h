#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine
{
// How large and how deeply nested a JSON text from outside the program may be. The text is
// checked before it is parsed, so the parsed tree, and every recursive walk over it (printing,
// reading nested records), stays within the memory and stack one file may cost.
struct JsonLimits
{
    std::size_t maxBytes = 0;
    int maxDepth = 0;

    // Empty when the text fits, else what is wrong with it, for the message naming the file.
    std::string Check(std::string_view text) const;
};
} // namespace Engine
