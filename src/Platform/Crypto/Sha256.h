#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine
{
// SHA-256 over OpenSSL's EVP, for content digests that must not collide on purpose.
class Sha256 final
{
public:
    // The digest in lower-case hexadecimal (64 digits).
    static std::string Hex(std::string_view bytes);
    // Bytes in lower-case hexadecimal.
    static std::string HexOf(const unsigned char* bytes, std::size_t size);
};
} // namespace Engine
