#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Zarnith::Server
{
// SHA-256 (OpenSSL) as lower-case hexadecimal.
class Digest
{
public:
    static std::string Sha256(std::string_view data);
    static std::string Hex(const unsigned char* bytes, std::size_t size);
};
} // namespace Zarnith::Server
