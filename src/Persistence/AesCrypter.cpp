/*
 * Passes text and bytes through one AES object, whose last argument selects encryption (true) or
 * decryption (false). Empty input answers empty without reaching the cipher, and DecryptString is
 * Decrypt plus the removal of a leading byte order mark.
 */
#include "Persistence/AesCrypter.h"

#include <algorithm>

namespace Moltrask
{
namespace
{
constexpr std::uint8_t kBom[] = {0xEF, 0xBB, 0xBF};
} // namespace

AesCrypter::AesCrypter(const KeyBytes& key, const VectorBytes& initializationVector) : m_aes(key, initializationVector) {}

AesCrypter::AesCrypter() = default;

Bytes AesCrypter::EncryptString(std::string_view input)
{
    if (input.empty())
        return {};
    return m_aes.Run(reinterpret_cast<const std::uint8_t*>(input.data()), input.size(), true);
}

Bytes AesCrypter::Encrypt(const Bytes& input)
{
    if (input.empty())
        return {};
    return m_aes.Run(input.data(), input.size(), true);
}

std::string AesCrypter::DecryptString(const Bytes& input)
{
    const Bytes plain = Decrypt(input);
    // The UTF-8 mark is three bytes, so EF BB BF 41 comes back as "A"; plain text without it is
    // returned whole.
    std::size_t start = 0;
    if (plain.size() >= sizeof(kBom) && std::equal(std::begin(kBom), std::end(kBom), plain.begin()))
        start = sizeof(kBom);
    return std::string(plain.begin() + static_cast<std::ptrdiff_t>(start), plain.end());
}

Bytes AesCrypter::Decrypt(const Bytes& input)
{
    if (input.empty())
        return {};
    return m_aes.Run(input.data(), input.size(), false);
}
} // namespace Moltrask
