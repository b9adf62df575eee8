#pragma once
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
};
} // namespace Engine
