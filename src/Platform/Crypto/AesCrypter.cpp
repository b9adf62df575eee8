/*
 * Encrypts and decrypts buffers with OpenSSL's EVP interface. The public operations all end in
 * Run, which sets up a new cipher context from the stored key and vector on each call, so no
 * cipher state carries over between calls. Empty input skips the cipher and gives empty output,
 * which is also what a failed run gives, so an empty result alone does not tell a caller which
 * happened.
 */
#include "Platform/Crypto/AesCrypter.h"

#include <algorithm>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace Moltrask
{
namespace
{
struct ContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

constexpr std::uint8_t kBom[] = {0xEF, 0xBB, 0xBF};
} // namespace

AesCrypter::AesCrypter(const KeyBytes& key, const VectorBytes& initializationVector)
    : m_key(key), m_iv(initializationVector)
{
}

AesCrypter::AesCrypter()
{
    // RAND_bytes returns 1 on success only; other results, including negative ones, count as
    // failure.
    if (RAND_bytes(m_key.data(), static_cast<int>(m_key.size())) != 1 ||
        RAND_bytes(m_iv.data(), static_cast<int>(m_iv.size())) != 1)
        throw std::runtime_error("AesCrypter: the system's random generator failed");
}

// Answers empty on any cryptographic failure; only a missing cipher context is a hard error.
Bytes AesCrypter::Run(const std::uint8_t* data, std::size_t size, bool encrypt) const
{
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context)
        throw std::bad_alloc();
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, m_key.data(), m_iv.data(), encrypt ? 1 : 0) != 1)
        return {};
    // Padding adds 1 to 16 bytes, so one extra block is enough room: 20 bytes of text get a
    // 36-byte buffer and fill 32 of it.
    Bytes output(size + kBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, data, static_cast<int>(size)) != 1)
        return {};
    int last = 0;
    // When encrypting, this writes the padded last block after what Update wrote. When decrypting,
    // it checks the padding, so damaged input or a wrong key usually fails here.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        return {};
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

Bytes AesCrypter::EncryptString(std::string_view input)
{
    if (input.empty())
        return {};
    return Run(reinterpret_cast<const std::uint8_t*>(input.data()), input.size(), true);
}

Bytes AesCrypter::Encrypt(const Bytes& input)
{
    if (input.empty())
        return {};
    return Run(input.data(), input.size(), true);
}

std::string AesCrypter::DecryptString(const Bytes& input)
{
    const Bytes plain = Decrypt(input);
    std::size_t start = 0;
    // Drops a leading UTF-8 byte order mark, so text stored with one reads the same as text
    // without. EncryptString adds none.
    if (plain.size() >= sizeof(kBom) && std::equal(std::begin(kBom), std::end(kBom), plain.begin()))
        start = sizeof(kBom);
    return std::string(plain.begin() + static_cast<std::ptrdiff_t>(start), plain.end());
}

Bytes AesCrypter::Decrypt(const Bytes& input)
{
    if (input.empty())
        return {};
    return Run(input.data(), input.size(), false);
}
} // namespace Moltrask
