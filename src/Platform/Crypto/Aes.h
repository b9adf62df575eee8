#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine
{
// The platform's AES-256 in CBC mode with PKCS#7 padding, over OpenSSL's EVP. The cipher text
// carries no header: it is what `openssl enc -aes-256-cbc -K <key> -iv <iv>` produces.
class Aes final
{
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kBlockSize = 16;
    using KeyBytes = std::array<std::uint8_t, kKeySize>;
    using VectorBytes = std::array<std::uint8_t, kBlockSize>;

    Aes(const KeyBytes& key, const VectorBytes& initializationVector);
    // A random key and vector from the system's generator.
    Aes();

    const KeyBytes& Key() const { return m_key; }
    const VectorBytes& InitializationVector() const { return m_iv; }

    // Empty on any cryptographic failure (wrong key, bad padding).
    std::vector<std::uint8_t> Run(const std::uint8_t* data, std::size_t size, bool encrypt) const;

private:
    KeyBytes m_key{};
    VectorBytes m_iv{};
};
} // namespace Engine
