/*
 * Passes a whole buffer through OpenSSL's EVP in either direction. The key and vector are set at
 * construction, given or random, and each run starts a fresh context from them, so runs do not
 * affect one another.
 */
#include "Platform/Crypto/Aes.h"

#include <memory>
#include <new>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace Engine
{
namespace
{
struct ContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
} // namespace

Aes::Aes(const KeyBytes& key, const VectorBytes& initializationVector) : m_key(key), m_iv(initializationVector) {}

Aes::Aes()
{
    if (RAND_bytes(m_key.data(), static_cast<int>(m_key.size())) != 1 ||
        RAND_bytes(m_iv.data(), static_cast<int>(m_iv.size())) != 1)
        throw std::runtime_error("Aes: the system's random generator failed");
}

// Only a missing cipher context is a hard error.
std::vector<std::uint8_t> Aes::Run(const std::uint8_t* data, std::size_t size, bool encrypt) const
{
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context)
        throw std::bad_alloc();
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, m_key.data(), m_iv.data(), encrypt ? 1 : 0) != 1)
        return {};
    // Padding adds 1 to 16 bytes: 16 bytes of input encrypt to 32, which is exactly size plus one
    // block.
    std::vector<std::uint8_t> output(size + kBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, data, static_cast<int>(size)) != 1)
        return {};
    int last = 0;
    // Writes the padded last block, or checks and removes the padding when decrypting, so its
    // output goes right behind the bytes already written.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        return {};
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}
} // namespace Engine
