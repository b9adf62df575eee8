#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Zarnith::Server
{
// A player's secret: 256 random bits as 64 hexadecimal digits, sent as "Authorization: Bearer".
// The server keeps only its SHA-256, so a copy of the database signs nobody in.
class PlayerToken
{
public:
    static constexpr std::size_t kHexDigits = 64;

    // Throws std::runtime_error when the system has no randomness to give.
    static std::string New();
    static std::string Hash(std::string_view token);
    // The token of an "Authorization" header's value; none unless it is "Bearer " and a token's form.
    static std::optional<std::string> FromAuthorization(std::string_view header);
};
} // namespace Zarnith::Server
