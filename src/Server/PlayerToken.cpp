/*
 * Makes players' tokens, hashes them for storage and reads them out of a request's header.
 */
#include "Server/PlayerToken.h"

#include <array>
#include <stdexcept>

#include <openssl/rand.h>

#include "Platform/Crypto/Sha256.h"

namespace Zarnith::Server
{
std::string PlayerToken::New()
{
    // A byte gives two hexadecimal digits, so 64 digits take 32 bytes.
    std::array<unsigned char, kHexDigits / 2> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("no random bytes for a player token");
    return Engine::Sha256::HexOf(bytes.data(), bytes.size());
}

std::string PlayerToken::Hash(std::string_view token) { return Engine::Sha256::Hex(token); }

std::optional<std::string> PlayerToken::FromAuthorization(std::string_view header)
{
    constexpr std::string_view kScheme = "Bearer ";
    // The length must be exactly 7 + 64 = 71, so nothing may follow the token and both cuts stay
    // in range.
    if (header.size() != kScheme.size() + kHexDigits || header.substr(0, kScheme.size()) != kScheme)
        return std::nullopt;
    const std::string_view token = header.substr(kScheme.size());
    if (token.find_first_not_of("0123456789abcdef") != std::string_view::npos)
        return std::nullopt;
    return std::string(token);
}
} // namespace Zarnith::Server
