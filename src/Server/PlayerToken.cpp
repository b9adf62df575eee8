#include "Server/PlayerToken.h"

#include <array>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Zarnith::Server
{
namespace
{
std::string Hex(const unsigned char* bytes, std::size_t size)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i)
    {
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0xF]);
    }
    return text;
}
} // namespace

std::string PlayerToken::New()
{
    std::array<unsigned char, kHexDigits / 2> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("no random bytes for a player token");
    return Hex(bytes.data(), bytes.size());
}

std::string PlayerToken::Hash(std::string_view token)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(token.data(), token.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Hex(digest.data(), size);
}

std::optional<std::string> PlayerToken::FromAuthorization(std::string_view header)
{
    constexpr std::string_view kScheme = "Bearer ";
    if (header.size() != kScheme.size() + kHexDigits || header.substr(0, kScheme.size()) != kScheme)
        return std::nullopt;
    const std::string_view token = header.substr(kScheme.size());
    if (token.find_first_not_of("0123456789abcdef") != std::string_view::npos)
        return std::nullopt;
    return std::string(token);
}
} // namespace Zarnith::Server
