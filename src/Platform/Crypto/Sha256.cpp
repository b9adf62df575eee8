#include "Platform/Crypto/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "Platform/Crypto/SecureRandom.h"

namespace Engine
{
std::string Sha256::Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    return SecureRandom::ToHex(digest, size);
}
} // namespace Engine
