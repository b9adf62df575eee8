#pragma once
#include <cstddef>
#include <string>

namespace Engine
{
// Secrets from the system's generator (OpenSSL's).
class SecureRandom final
{
public:
    // `bytes` random bytes in lower-case hexadecimal; throws std::runtime_error when the generator fails.
    static std::string Hex(std::size_t bytes);
    static std::string ToHex(const unsigned char* bytes, std::size_t size);
};
} // namespace Engine
