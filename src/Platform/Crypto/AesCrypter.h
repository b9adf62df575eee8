#pragma once
#include <array>
#include <cstdint>

#include "Persistence/ICrypter.h"

namespace Moltrask
{
// AES-256 in CBC mode with PKCS#7 padding and one fixed initialisation vector, so the same text
// always gives the same bytes. The cipher text carries no header: it is what `openssl enc
// -aes-256-cbc -K <key> -iv <iv>` produces.
class AesCrypter final : public ICrypter
{
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kBlockSize = 16;
    using KeyBytes = std::array<std::uint8_t, kKeySize>;
    using VectorBytes = std::array<std::uint8_t, kBlockSize>;

    AesCrypter(const KeyBytes& key, const VectorBytes& initializationVector);
    // A random key and vector from the system's generator.
    AesCrypter();

    const KeyBytes& Key() const { return m_key; }
    const VectorBytes& InitializationVector() const { return m_iv; }

    Bytes EncryptString(std::string_view input) override;
    Bytes Encrypt(const Bytes& input) override;
    std::string DecryptString(const Bytes& input) override;
    Bytes Decrypt(const Bytes& input) override;

private:
    Bytes Run(const std::uint8_t* data, std::size_t size, bool encrypt) const;

    KeyBytes m_key{};
    VectorBytes m_iv{};
};
} // namespace Moltrask
