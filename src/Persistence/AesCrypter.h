#pragma once
#include "Persistence/ICrypter.h"
#include "Platform/Crypto/Aes.h"

namespace Moltrask
{
// The platform's AES-256 with one fixed initialisation vector, so the same text always gives the
// same bytes.
class AesCrypter final : public ICrypter
{
public:
    static constexpr std::size_t kKeySize = Engine::Aes::kKeySize;
    static constexpr std::size_t kBlockSize = Engine::Aes::kBlockSize;
    using KeyBytes = Engine::Aes::KeyBytes;
    using VectorBytes = Engine::Aes::VectorBytes;

    AesCrypter(const KeyBytes& key, const VectorBytes& initializationVector);
    // A random key and vector from the system's generator.
    AesCrypter();

    const KeyBytes& Key() const { return m_aes.Key(); }
    const VectorBytes& InitializationVector() const { return m_aes.InitializationVector(); }

    Bytes EncryptString(std::string_view input) override;
    Bytes Encrypt(const Bytes& input) override;
    std::string DecryptString(const Bytes& input) override;
    Bytes Decrypt(const Bytes& input) override;

private:
    Engine::Aes m_aes;
};
} // namespace Moltrask
