#pragma once
#include <string_view>

namespace Zarnith::Server
{
// HTTP's optional whitespace, spaces and tabs, cut from both ends of a field's value or a list's item.
inline std::string_view TrimHttpWhitespace(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
} // namespace Zarnith::Server
