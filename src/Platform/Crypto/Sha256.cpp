/*
 * Hashes a byte string in one call and spells the digest as hexadecimal; a failed digest throws
 * instead of returning text.
 */
#include "Platform/Crypto/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Engine
{
std::string Sha256::Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    return HexOf(digest, size);
}

std::string Sha256::HexOf(const unsigned char* bytes, std::size_t size)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i)
    {
        // The high half comes first, and small bytes keep their zero: 0x0a gives "0a".
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 0xF];
    }
    return hex;
}
} // namespace Engine
