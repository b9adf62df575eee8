/*
 * Draws random bytes from OpenSSL and spells them as hexadecimal text, so the string is twice as
 * long as the byte count asked for.
 */
#include "Platform/Crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace Engine
{
std::string SecureRandom::Hex(std::size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1)
        throw std::runtime_error("the system's random generator failed");
    return ToHex(random.data(), random.size());
}

std::string SecureRandom::ToHex(const unsigned char* bytes, std::size_t size)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i)
    {
        // The high half comes first: 0x3f gives "3f", and 0x05 keeps its leading zero.
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 0xF];
    }
    return hex;
}
} // namespace Engine
