#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Moltrask
{
using Bytes = std::vector<std::uint8_t>;

// Turns the bytes of a file into cipher text and back. A cryptographic failure (wrong key, bad
// padding) answers empty, never throws.
class ICrypter
{
public:
    virtual ~ICrypter() = default;
    virtual Bytes EncryptString(std::string_view input) = 0;
    virtual Bytes Encrypt(const Bytes& input) = 0;
    virtual std::string DecryptString(const Bytes& input) = 0;
    virtual Bytes Decrypt(const Bytes& input) = 0;
};
} // namespace Moltrask
